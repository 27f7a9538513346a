/*
 * Answers questions about the process and its user from the environment, the account database,
 * /proc and the C library.
 */
#include "System.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quiz::platform {
namespace {

std::filesystem::path accountHome()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to suggest, and the buffer then gets 16384 bytes.
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

std::filesystem::path home()
{
    const char* value = std::getenv("HOME");
    // An empty HOME counts as unset.
    return value && *value ? std::filesystem::path(value) : accountHome();
}

} // namespace

std::uint64_t processId()
{
    return static_cast<std::uint64_t>(::getpid());
}

std::filesystem::path runningProgram(std::error_code& error)
{
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::int64_t localOffsetFromUtc(std::time_t moment)
{
    std::tm local {};
    ::localtime_r(&moment, &local);
    // Summer time is included: a clock two hours ahead of UTC gives 7200.
    return local.tm_gmtoff;
}

std::filesystem::path userDataHome()
{
    // A relative data home would name another folder from each working folder, so it counts as unset.
    const char* value = std::getenv("XDG_DATA_HOME");
    if (value && std::filesystem::path(value).is_absolute())
        return value;
    const std::filesystem::path folder = home();
    return folder.empty() ? std::filesystem::path() : folder / ".local/share";
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    // With an argc of 0 there is no program name to skip, and the range stays empty.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void useBinaryStandardStreams()
{
}

} // namespace quiz::platform
