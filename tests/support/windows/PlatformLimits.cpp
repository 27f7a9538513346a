/*
 * Tells tests what this platform cannot do, as a reason in text where nullopt would mean success,
 * and where a program keeps its data under a test's home.
 */
#include "PlatformLimits.h"

#include "Utf8Path.h"

namespace quiz::test {

std::optional<std::string> whyNoModeBits()
{
    return "Windows keeps rights in ACLs, not mode bits, and Wine, where these tests run, enforces no "
           "ACL: neither a umask, a kept mode nor a folder closed to its player can be made here";
}

std::optional<std::string> makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link)
{
    std::error_code error;
    // With an error_code passed, a refusal comes back as a value to report, not as an exception.
    std::filesystem::create_symlink(target, link, error);
    if (error)
        return "no symbolic link can be made here (" + error.message() +
               "); Windows gives them only with a privilege, Wine not at all";
    return std::nullopt;
}

std::map<std::string, std::string> homeVariables(const std::filesystem::path& home)
{
    return {{"APPDATA", platform::utf8Of(home)}};
}

std::filesystem::path dataHomeUnder(const std::filesystem::path& home)
{
    // Must stay the folder that homeVariables puts in APPDATA.
    return home;
}

} // namespace quiz::test
