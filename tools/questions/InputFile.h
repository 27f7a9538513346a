#pragma once

#include "FileDescriptor.h"

#include <array>
#include <streambuf>
#include <string>

namespace quiz::questions {

// A file read from start to end as a stream. Unlike std::filebuf it does not take a read error
// for the end of the file: both throw quiz::DataError "PATH: cannot be read: reason".
class InputFile : public std::streambuf {
public:
    explicit InputFile(std::string path);

protected:
    int_type underflow() override;

private:
    std::string m_path;
    fileio::FileDescriptor m_descriptor;
    std::array<char, 64 * 1024> m_buffer{};
};

} // namespace quiz::questions
