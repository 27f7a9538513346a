/*
 * Ties a folder on disk to an object's lifetime: made in the constructor, removed in the
 * destructor.
 */
#include "TemporaryFolder.h"

#include "FreshFolder.h"
#include "Utf8Path.h"

#include <algorithm>

namespace quiz::test {

TemporaryFolder::TemporaryFolder() : m_path(os::makeFreshFolder(std::filesystem::temp_directory_path())) {}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // Entries cannot be listed or deleted without the owner's rights. The error_code overloads
    // keep a failure from throwing out of the destructor.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TemporaryFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(platform::utf8Of(entry.path().filename()));
    // directory_iterator gives no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace quiz::test
