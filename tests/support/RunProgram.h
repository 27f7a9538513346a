#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

struct ProcessOutput {
    int exitStatus;   // the program's exit code; 128 + signal number when a signal ended it
    std::string out;
    std::string err;
};

// Where a program starts and what environment it gets: this process's, less the variables whose
// names start with one of `removedPrefixes`, with `variables` set over it.
struct ProgramSetup {
    std::filesystem::path workingFolder;   // empty: this process's
    std::vector<std::string> removedPrefixes;
    std::map<std::string, std::string> variables;
};

// Runs argv (argv[0] a path, or a name looked up on PATH) with stdin empty, to its end. No shell
// comes between, so every argument reaches the program as it is. Throws std::runtime_error when it
// cannot be started, or when it still runs after `timeout` (it is killed then). Under Wine a Unix
// program starts detached: this returns at once, with status 0 and no output (runHostProgram
// runs one to its end).
ProcessOutput runProgram(const ProgramSetup& setup, const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);
ProcessOutput runProgram(const std::vector<std::string>& argv,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);
ProcessOutput runProgramIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& argv,
                           std::optional<std::chrono::milliseconds> timeout = std::nullopt);

} // namespace quiz::test
