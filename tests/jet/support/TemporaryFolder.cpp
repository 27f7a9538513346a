/*
 * Creates a uniquely named folder on construction, lists its entries on request and deletes it
 * with all its content on destruction.
 */
#include "TemporaryFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quiz::jet::testing {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quiz-jet-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so m_path can take the real name only
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The overload with an error code reports failure without throwing a filesystem_error out of
    // the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TemporaryFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quiz::jet::testing
