#pragma once

#include <string>
#include <vector>

namespace quiz::jet::testing {

struct ProcessOutput {
    int exitStatus;   // the child's exit code; 128 + signal number when a signal ended it
    std::string out;
    std::string err;
};

// Runs argv[0] (an absolute path) with these arguments, no shell, stdin from /dev/null, and the
// parent's environment minus libmdb's MDB* variables, which would change what it prints.
// Throws std::runtime_error when the program cannot be started.
ProcessOutput runProcess(const std::vector<std::string>& argv);

} // namespace quiz::jet::testing
