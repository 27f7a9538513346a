#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The Access files made by Access itself, shared read-only: tests work on copies in a temporary
// folder of their own, removed when the test program ends.
namespace quiz::jet::testing {

// A fresh copy of the sample `fileName`.
std::filesystem::path sampleCopy(const std::string& fileName);

// A path in the temporary folder for a file the test makes itself.
std::filesystem::path scratchPath(const std::string& fileName);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace quiz::jet::testing
