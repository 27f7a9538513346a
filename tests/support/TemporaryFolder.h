#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quiz::test {

// A fresh, empty folder under the system's temporary folder, removed with everything in it at the
// end of the scope, even when a test took the owner's rights away.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    std::vector<std::string> fileNames() const;   // sorted

private:
    std::filesystem::path m_path;
};

} // namespace quiz::test
