#pragma once

#include <filesystem>

// The platform's side of TemporaryFolder: posix/ or windows/, chosen by CMake.
namespace quiz::test::os {

// Makes a new, empty folder in `parent` that no other caller got, only its owner's; throws
// std::runtime_error when it cannot.
std::filesystem::path makeFreshFolder(const std::filesystem::path& parent);

} // namespace quiz::test::os
