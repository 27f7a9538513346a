/*
 * Starts a program with posix_spawn, collects what it prints on both output streams and turns its
 * wait status into one number. The small classes own the pipes and the spawn actions, so an
 * exception at any step still releases them. The order in runProcess matters: spawn, close the
 * parent's write ends, drain both pipes, and only then wait, because a child blocked on a full
 * pipe would never exit.
 */
#include "ChildProcess.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::jet::testing {
namespace {

class Pipe {
public:
    Pipe()
    {
        // O_CLOEXEC keeps the original pipe ends out of the child; the copies that dup2 makes on
        // descriptors 1 and 2 lack the flag and so survive the exec.
        if (pipe2(m_fds.data(), O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return m_fds[0]; }
    int writeEnd() const { return m_fds[1]; }
    void closeRead() { closeFd(m_fds[0]); }
    void closeWrite() { closeFd(m_fds[1]); }

private:
    static void closeFd(int& fd)
    {
        // Setting the descriptor to -1 makes a second close harmless, so the destructor can run
        // after an explicit closeWrite().
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    std::array<int, 2> m_fds{-1, -1};
};

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&m_actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&m_actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// The pointers are borrowed from environ, not copied, so the result is good only while the
// environment stays unchanged. The closing null is what marks the end for posix_spawn.
std::vector<char*> childEnvironment()
{
    std::vector<char*> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("MDB"))
            env.push_back(*entry);
    }
    env.push_back(nullptr);
    return env;
}

// Reads both pipes until both close, so a child filling one of them cannot block forever.
void drain(Pipe& outPipe, Pipe& errPipe, ProcessOutput& result)
{
    std::array<pollfd, 2> fds{{{outPipe.readEnd(), POLLIN, 0}, {errPipe.readEnd(), POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    int open = 2;
    std::array<char, 65536> buffer;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Any event leads to a read, not just POLLIN: a closed pipe may report only POLLHUP,
            // and the read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors, so this retires the pipe while the other one
                // goes on. The Pipe object still owns and closes the real descriptor.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

ProcessOutput runProcess(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty())
        throw std::runtime_error("runProcess: no program given");

    Pipe outPipe;
    Pipe errPipe;
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), outPipe.writeEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), errPipe.writeEnd(), STDERR_FILENO);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env = childEnvironment();

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv.front().c_str(), actions.get(), nullptr, args.data(), env.data());
    // posix_spawn returns the error number itself, so the message is made from rc and not from
    // errno.
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv.front() + ": " + std::strerror(rc));
    // While the parent holds a write end, the pipe never reports end of file and drain() would
    // wait forever.
    outPipe.closeWrite();
    errPipe.closeWrite();

    ProcessOutput result{0, {}, {}};
    drain(outPipe, errPipe, result);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    // A child that calls exit(3) gives 3; one ended by SIGKILL (9) gives 128 + 9 = 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace quiz::jet::testing
