/*
 * Starts programs with posix_spawnp and collects how they end. runProcess spawns with two pipes,
 * drains both until they close or the deadline passes, then reaps the child and turns its wait
 * status into a result. ChildProcess uses the same spawn and reap but leaves the child running,
 * and remembers the status once it has been reaped. System call failures surface as
 * std::runtime_error through fail.
 */
#include "ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::test {
namespace {

[[noreturn]] void fail(const std::string& what, int error)
{
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Owns both ends of a pipe. Either end can be closed early, and the destructor closes what is
// left.
class Pipe {
public:
    Pipe()
    {
        // Close-on-exec, so only the child (through the descriptor it is handed) holds the write end.
        if (pipe2(m_fds.data(), O_CLOEXEC) != 0)
            fail("pipe", errno);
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
        if (fd >= 0)
            ::close(fd);
        // Marks the end as closed, so a later close does not hit an unrelated file that was given
        // the same descriptor number.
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

bool startsWithAny(std::string_view entry, const std::vector<std::string>& prefixes)
{
    for (const std::string& prefix : prefixes) {
        if (entry.starts_with(prefix))
            return true;
    }
    return false;
}

std::vector<std::string> childEnvironment(const Command& command)
{
    // The '=' stays in the prefix, so "FOO=1" replaces FOO but leaves FOOBAR alone. Each entry
    // must therefore contain one.
    std::vector<std::string> overridden;
    for (const std::string& entry : command.environment)
        overridden.push_back(entry.substr(0, entry.find('=') + 1));
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!startsWithAny(*entry, overridden) && !startsWithAny(*entry, command.droppedPrefixes))
            env.emplace_back(*entry);
    }
    env.insert(env.end(), command.environment.begin(), command.environment.end());
    return env;
}

// The result points into the given strings and ends with the null that exec-style arrays need. The
// strings must outlive it and stay unchanged.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

pid_t spawn(const Command& command, int stdoutFd, int stderrFd)
{
    if (command.argv.empty() || command.argv.front().empty())
        throw std::runtime_error("no program given");
    FileActions actions;
    // These actions run in the child, in the order added, so this process keeps its own streams
    // and working folder. The descriptors made by dup2 lack close-on-exec and so survive into the
    // program.
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(actions.get(), stdoutFd, STDOUT_FILENO);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(actions.get(), stderrFd, STDERR_FILENO);
    if (!command.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(actions.get(), command.workingFolder.c_str());

    // posix_spawnp wants pointers to non-const characters, so it gets copies that live until the
    // call returns.
    std::vector<std::string> args = command.argv;
    std::vector<std::string> env = childEnvironment(command);
    const std::vector<char*> argv = pointers(args);
    const std::vector<char*> envp = pointers(env);
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    const int rc = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), envp.data());
    if (rc != 0)
        fail("cannot start " + command.argv.front(), rc);
    return pid;
}

// Waits for the child's end (or, with WNOHANG, looks); returns waitpid's result.
pid_t reap(pid_t pid, int& status, int options)
{
    // A signal arriving during the wait is no failure, so the call is repeated. With WNOHANG, 0
    // means the child still runs.
    for (;;) {
        const pid_t done = waitpid(pid, &status, options);
        if (done >= 0)
            return done;
        if (errno != EINTR)
            fail("waitpid", errno);
    }
}

// An exit code of 3 stays 3, while an end by SIGTERM (15) gives 128 + 15 = 143.
int exitStatusOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using Clock = std::chrono::steady_clock;

// Reads both pipes until both close, so a child filling one of them cannot block forever.
// False when the deadline came first.
bool drain(Pipe& outPipe, Pipe& errPipe, ProcessOutput& result, std::optional<Clock::time_point> deadline)
{
    std::array<pollfd, 2> fds{{{outPipe.readEnd(), POLLIN, 0}, {errPipe.readEnd(), POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    int open = 2;
    std::array<char, 65536> buffer;
    while (open > 0) {
        int waitMs = -1;
        if (deadline) {
            // Rounded up, so 0.4 ms left becomes a wait of 1 ms instead of counting as expired.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            waitMs = static_cast<int>(left.count());
        }
        if (poll(fds.data(), fds.size(), waitMs) < 0) {
            if (errno == EINTR)
                continue;
            fail("poll", errno);
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll skips negative descriptors and clears their revents, so a finished pipe is
            // passed over.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file or a real read error ends this pipe. After EINTR it stays open and
                // the next round reads it again.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    return true;
}

} // namespace

ProcessOutput runProcess(const Command& command, std::optional<std::chrono::milliseconds> timeout)
{
    std::optional<Clock::time_point> deadline;
    if (timeout)
        deadline = Clock::now() + *timeout;
    Pipe outPipe;
    Pipe errPipe;
    const pid_t pid = spawn(command, outPipe.writeEnd(), errPipe.writeEnd());
    // While this process held a write end, the pipe would never report end of file and drain would
    // not finish.
    outPipe.closeWrite();
    errPipe.closeWrite();

    ProcessOutput result{0, {}, {}};
    const bool finished = drain(outPipe, errPipe, result, deadline);
    int status = 0;
    if (!finished)
        ::kill(pid, SIGKILL);
    // Needed after a kill too, or the child would remain as a zombie.
    reap(pid, status, 0);
    if (!finished)
        throw std::runtime_error(command.argv.front() + " did not finish in time");
    result.exitStatus = exitStatusOf(status);
    return result;
}

ChildProcess::ChildProcess(const Command& command, int stdoutFd, int stderrFd)
    : m_pid(spawn(command, stdoutFd, stderrFd))
{
}

ChildProcess::~ChildProcess()
{
    // kill throws when waitpid fails, and an exception must not leave a destructor.
    try {
        kill(SIGTERM);
    } catch (const std::runtime_error&) {
        // Already reaped elsewhere: nothing left to end.
    }
}

void ChildProcess::kill(int signal)
{
    // Once the child is reaped its pid may belong to another process, so no signal may be sent.
    if (m_status)
        return;
    ::kill(m_pid, signal);
    int status = 0;
    reap(m_pid, status, 0);
    m_status = exitStatusOf(status);
}

std::optional<int> ChildProcess::exitStatus()
{
    int status = 0;
    // A reaped child cannot be waited for again, so later calls answer from m_status.
    if (!m_status && reap(m_pid, status, WNOHANG) == m_pid)
        m_status = exitStatusOf(status);
    return m_status;
}

} // namespace quiz::test
