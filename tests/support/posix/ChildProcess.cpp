/*
 * Starts a child with posix_spawnp, its standard input on /dev/null and its two outputs on pipes.
 * runChild sets up the pipes and file actions, spawns, closes its own write ends, lets drain
 * collect both outputs, and only then asks waitForEnd for the status. The order matters: a child
 * blocked on a full pipe cannot end until someone reads it.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::test::os {
namespace {

using Clock = std::chrono::steady_clock;

class Pipe {
public:
    // O_CLOEXEC keeps the pipe's own descriptors out of spawned programs. The copies that dup2
    // makes in the child do not carry the flag, so its stdout and stderr stay open.
    Pipe()
    {
        if (::pipe2(m_ends, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    ~Pipe()
    {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    // The -1 marks an end as closed, so the destructor does not close that number again after the
    // system may have given it to another file.
    void closeEnd(int which)
    {
        if (m_ends[which] >= 0)
            ::close(m_ends[which]);
        m_ends[which] = -1;
    }

private:
    int m_ends[2];
};

class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// The pointers lead into the strings themselves, so these must outlive the result and stay
// unchanged. The null at the end is how the spawn call finds the end of argv and of the
// environment.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes to their ends; false when the deadline came first.
bool drain(Pipe& out, Pipe& err, std::string& outText, std::string& errText, std::optional<Clock::time_point> deadline)
{
    // Both pipes are watched together: reading one to its end first could leave the child stuck
    // writing to the other, with neither side going on.
    pollfd fds[2] = {{out.readEnd(), POLLIN, 0}, {err.readEnd(), POLLIN, 0}};
    std::string* texts[2] = {&outText, &errText};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        int wait = -1;
        if (deadline) {
            // Rounded up, so that 0.4 ms left becomes a wait of 1 ms and not a timeout before the
            // deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            wait = int(left);
        }
        if (::poll(fds, 2, wait) < 0) {
            // A signal interrupted the wait; the next round works out the time left afresh.
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("cannot wait for a child's output: ") + std::strerror(errno));
        }
        for (int i = 0; i < 2; ++i) {
            // Tests for any event, not just POLLIN, since a closed write end may show up as
            // POLLHUP alone. poll skips a negative descriptor, which is how a finished pipe drops
            // out.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[65536];
            // Gives 0 once every write end is closed. After EINTR the descriptor stays in the set
            // and is tried again.
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0)
                texts[i]->append(buffer, std::size_t(got));
            else if (got == 0 || errno != EINTR)
                fds[i].fd = -1;
        }
    }
    return true;
}

// Also reaps the child. SIGKILL (9) gives 137, an exit with 3 gives 3.
int waitForEnd(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error(std::string("cannot wait for a child: ") + std::strerror(errno));
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back(*variable);
    return environment;
}

ProcessOutput runChild(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder,
                       const std::vector<std::string>& environment,
                       std::optional<std::chrono::milliseconds> timeout)
{
    Pipe out;
    Pipe err;
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), out.writeEnd(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), err.writeEnd(), STDERR_FILENO);
    if (!workingFolder.empty())
        ::posix_spawn_file_actions_addchdir_np(actions.get(), workingFolder.c_str());

    // Copies, because the spawn call takes pointers to non-const char and argv is const.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = environment;
    pid_t child = 0;
    // The pointer arrays are temporaries that live until the call returns. A failure comes back as
    // the error number, not through errno.
    const int failed = ::posix_spawnp(&child, argv.front().c_str(), actions.get(), nullptr,
                                      pointersTo(arguments).data(), pointersTo(variables).data());
    if (failed != 0)
        throw std::runtime_error("cannot start " + argv.front() + ": " + std::strerror(failed));
    // While this process held a write end, the reads would never come to an end, even after the
    // child's exit.
    out.closeEnd(1);
    err.closeEnd(1);

    ProcessOutput result{0, {}, {}};
    const std::optional<Clock::time_point> deadline =
        timeout ? std::optional(Clock::now() + *timeout) : std::nullopt;
    if (!drain(out, err, result.out, result.err, deadline)) {
        ::kill(child, SIGKILL);
        // Collects the killed child, which would otherwise stay behind as a zombie.
        waitForEnd(child);
        throw std::runtime_error(argv.front() + " did not finish in time");
    }
    result.exitStatus = waitForEnd(child);
    return result;
}

} // namespace quiz::test::os
