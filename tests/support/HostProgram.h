#pragma once

#include "RunProgram.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The programs the tests call for a second opinion (the reference readers) are the host's: this
// system's own on POSIX, the Unix system's a Windows build runs on under Wine. They take paths in
// their own form. What differs lives in posix/ and windows/, chosen by CMake.
namespace quiz::test {

// Why this process cannot start the host's programs (Windows without Wine), or nullopt when it can.
std::optional<std::string> hostProgramsUnavailable();

// `path` as a host program names it: unchanged on POSIX, its Unix path under Wine. Throws
// std::runtime_error where the host's programs cannot run, or the path has no Unix form.
std::string hostPath(const std::filesystem::path& path);

// Runs the host program argv (argv[0] its host path, the paths in it host paths) as runProgram
// does, with no time limit: its exit status, standard output and standard error come back alike
// on every platform.
ProcessOutput runHostProgram(const ProgramSetup& setup, const std::vector<std::string>& argv);

} // namespace quiz::test
