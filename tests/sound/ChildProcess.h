#pragma once

#include <string>
#include <vector>

namespace quiz::test {

// A program started by its path on PATH, ended by its PID: SIGTERM and a wait, unless kill() or
// wait() came first. Extra environment entries ("NAME=value") override the inherited ones.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
                 int stdoutFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void kill(int signal);
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
};

} // namespace quiz::test
