/*
 * Builds the path from environment variables first and the password database last, and neither
 * creates the folder nor checks that it exists. A step that finds nothing hands on an empty path,
 * which the callers must test for.
 */
#include "PlayerDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace quiz {

namespace fs = std::filesystem;

namespace {

fs::path accountHome()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // The size is -1 when the system sets no limit, hence the fixed 16384 bytes.
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    // The name points into the local buffer, so it must become a path before returning.
    return found->pw_dir;
}

fs::path home()
{
    const char* value = std::getenv("HOME");
    return value && *value ? fs::path(value) : accountHome();
}

// A relative data home would name another folder from each working folder, so it counts as unset.
fs::path dataHome()
{
    const char* value = std::getenv("XDG_DATA_HOME");
    if (value && fs::path(value).is_absolute())
        return value;
    const fs::path folder = home();
    return folder.empty() ? fs::path() : folder / ".local/share";
}

} // namespace

fs::path playerDataFolder(std::string_view organisation, std::string_view application)
{
    const fs::path folder = dataHome();
    return folder.empty() ? fs::path() : folder / organisation / application;
}

} // namespace quiz
