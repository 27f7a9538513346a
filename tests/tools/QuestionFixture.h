#pragma once

#include "jet/Writer.h"

#include <filesystem>
#include <string>

namespace quiz::questions::testing {

// A question table laid out as the game wants it: `rows` rows of distinct texts, letters A to D
// in turn. Tests plant one fault in it.
jet::TableContent questionTable(int rows = 36);

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace quiz::questions::testing
