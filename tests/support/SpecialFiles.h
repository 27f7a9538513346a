#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Files that are not regular files nor links, for the tests of what a write refuses. Each gives
// why not when it cannot make one (no right to, or a platform without them).
namespace quiz::test {

// A node with /dev/null's device numbers.
std::optional<std::string> makeNullDevice(const std::filesystem::path& path);
// A named pipe.
std::optional<std::string> makeFifo(const std::filesystem::path& path);

} // namespace quiz::test
