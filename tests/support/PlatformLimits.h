#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// What a test of POSIX meaning needs that this platform may not give, each as why not (for the
// test's skip) or nothing where it does; and where a player's data folder is made to lie.
namespace quiz::test {

// Rights kept in mode bits: the umask, a kept mode, a folder closed to its player.
std::optional<std::string> whyNoModeBits();

// A symbolic link at `link` to `target`, or why none can be made.
std::optional<std::string> makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link);

// The variables that give a program `home` as the user's home, and the data home it then has.
std::map<std::string, std::string> homeVariables(const std::filesystem::path& home);
std::filesystem::path dataHomeUnder(const std::filesystem::path& home);

} // namespace quiz::test
