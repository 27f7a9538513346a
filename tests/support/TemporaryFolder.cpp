/*
 * Makes a uniquely named folder with mkdtemp, lists its direct entries and deletes it on
 * destruction.
 */
#include "TemporaryFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <stdlib.h>

namespace quiz::test {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp overwrites the six X in place, so the string must be writable and is stored only
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "quiz-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(std::string("cannot create a temporary folder: ") + std::strerror(errno));
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // Emptying a folder needs read, write and search rights on it; errors are dropped, as a
    // destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TemporaryFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quiz::test
