/*
 * Answers the tests' questions about the platform for POSIX, where nullopt means that nothing
 * stands in the way.
 */
#include "PlatformLimits.h"

namespace quiz::test {

std::optional<std::string> whyNoModeBits()
{
    return std::nullopt;
}

std::optional<std::string> makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link)
{
    // A failure throws filesystem_error; it does not come back as a reason.
    std::filesystem::create_symlink(target, link);
    return std::nullopt;
}

std::map<std::string, std::string> homeVariables(const std::filesystem::path& home)
{
    return {{"HOME", home.string()}};
}

std::filesystem::path dataHomeUnder(const std::filesystem::path& home)
{
    return home / ".local/share";
}

} // namespace quiz::test
