#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quiz::test {

// Makes a node at `path` with /dev/null's device numbers; why not when it cannot (no right to
// make device nodes, or a platform without them).
std::optional<std::string> makeNullDevice(const std::filesystem::path& path);

} // namespace quiz::test
