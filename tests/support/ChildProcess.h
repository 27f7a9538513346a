#pragma once

#include "RunProgram.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The platform's side of runProgram: posix/ or windows/, chosen by CMake.
namespace quiz::test::os {

// This process's environment, each variable as NAME=value in UTF-8.
std::vector<std::string> currentEnvironment();

// Runs argv to its end as runProgram does, in `workingFolder` (empty: this process's) with exactly
// `environment` (NAME=value each).
ProcessOutput runChild(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder,
                       const std::vector<std::string>& environment,
                       std::optional<std::chrono::milliseconds> timeout);

} // namespace quiz::test::os
