#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

// A program to start. argv[0] is a path, or a bare name looked up on PATH; no shell comes between,
// so every argument reaches the program as it is.
struct Command {
    std::vector<std::string> argv;
    std::vector<std::string> environment = {};       // "NAME=value" entries over the inherited ones
    std::vector<std::string> droppedPrefixes = {};   // inherited variables whose names start so are left out
    std::filesystem::path workingFolder = {};        // empty: this process's
};

struct ProcessOutput {
    int exitStatus;   // the child's exit code; 128 + signal number when a signal ended it
    std::string out;
    std::string err;
};

// Runs the command to its end with stdin from /dev/null, reading both outputs as they come so a full
// pipe cannot stall it. Throws std::runtime_error when it cannot be started, or when it still runs
// after `timeout` (it is killed then).
ProcessOutput runProcess(const Command& command,
                         std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// A command left running, stdin from /dev/null, stdout and stderr into the given descriptors
// (-1: this process's own). It is ended by SIGTERM and a wait, unless it ended or was killed before.
class ChildProcess {
public:
    explicit ChildProcess(const Command& command, int stdoutFd = -1, int stderrFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int pid() const { return m_pid; }
    // Sends `signal` and waits for the end; does nothing once it has ended.
    void kill(int signal);
    // The exit status (as in ProcessOutput) once it has ended, nullopt while it runs.
    std::optional<int> exitStatus();

private:
    int m_pid = -1;
    std::optional<int> m_status;
};

} // namespace quiz::test
