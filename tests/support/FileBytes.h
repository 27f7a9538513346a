#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quiz::test {

// A whole file as bytes, and back. Both throw std::runtime_error naming the file when it cannot be
// read or written, so a missing file never passes for an empty one.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace quiz::test
