/*
 * Starts a program found through PATH, with some environment entries replaced and, if wanted, its
 * standard output sent to a given descriptor. The object then owns the process: kill() signals it,
 * waits for it and forgets its PID, and the destructor does the same with SIGTERM.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::test {

namespace {

std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The name keeps its "=", so an extra "PATH=..." replaces PATH but not PATHEXT.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const auto& x : extra)
            overridden = overridden || x.compare(0, name.size(), name) == 0;
        if (!overridden)
            env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The result points into `strings`, which must stay alive and unchanged while it is used.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                           int stdoutFd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A negative descriptor leaves the child with the parent's standard output.
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    std::vector<std::string> argStrings = args;
    std::vector<std::string> envStrings = environmentWith(extraEnv);
    const auto argv = pointers(argStrings);
    const auto envp = pointers(envStrings);
    const int rc = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // Released before the error check, so a failed start frees the actions too.
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
}

ChildProcess::~ChildProcess()
{
    kill(SIGTERM);
}

void ChildProcess::kill(int signal)
{
    // Passing 0 or -1 to ::kill would signal a whole group of processes. The check also makes a
    // second call, or the destructor after kill(), do nothing.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, signal);
    // Collects the exit status so that no zombie remains. It blocks until the child is gone, so
    // the signal must be one that ends it.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

} // namespace quiz::test
