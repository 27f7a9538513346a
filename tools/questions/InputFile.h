#pragma once

#include "NativeFile.h"

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

namespace quiz::questions {

// A file read from start to end as a stream. Unlike std::filebuf it does not take a read error
// for the end of the file: both throw quiz::DataError "PATH: cannot be read: reason". Its first
// bytes can be looked at before the stream is read, to tell what the file holds.
class InputFile : public std::streambuf {
public:
    // `path` in UTF-8.
    explicit InputFile(std::string path);

    const std::string& path() const { return m_path; }
    // The file's first bytes, up to headSize, without taking them from the stream; only before it
    // is read.
    std::string_view head();
    // A regular file can be opened and read again; a pipe cannot.
    bool rereadable() const;

    static constexpr std::size_t headSize = 64 * 1024;

protected:
    int_type underflow() override;

private:
    // Bytes read, 0 at the end of the file.
    std::size_t readInto(char* to, std::size_t size);

    std::string m_path;
    platform::FileHandle m_file;
    std::array<char, headSize> m_buffer{};
};

} // namespace quiz::questions
