/*
 * Two pipes coordinate the children: one holds them at a gate, the other carries their rows back
 * as raw 16-bit values. The parent forks them all, opens the gate by closing its write end, reads
 * rows until end of file, then reaps each child and checks its exit status.
 */
#include "ForkedLaunches.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quiz::test {

namespace {

struct Pipe {
    Pipe()
    {
        if (::pipe(ends) != 0)
            throw std::runtime_error("no pipe");
    }
    ~Pipe()
    {
        closeReading();
        closeWriting();
    }
    void closeReading() { close(0); }
    void closeWriting() { close(1); }
    int reading() const { return ends[0]; }
    int writing() const { return ends[1]; }

private:
    void close(int end)
    {
        if (ends[end] >= 0)
            ::close(ends[end]);
        // The -1 makes a second close harmless, so the destructor can follow an early
        // closeWriting().
        ends[end] = -1;
    }
    int ends[2] = {-1, -1};
};

[[noreturn]] void runChild(const Pipe& start, const Pipe& results, int rounds, const std::function<std::int16_t()>& rotation)
{
    char go = 0;
    // Every process blocks here until the test closes the start pipe, which frees them all at once.
    if (::read(start.reading(), &go, 1) != 0)
        _exit(2);
    std::vector<std::int16_t> rows;
    try {
        for (int round = 0; round < rounds; ++round)
            rows.push_back(rotation());
    } catch (...) {
        _exit(1);
    }
    // One write under PIPE_BUF: the results of two processes never interleave.
    const auto size = rows.size() * sizeof(std::int16_t);
    _exit(::write(results.writing(), rows.data(), size) == ssize_t(size) ? 0 : 3);
}

} // namespace

std::vector<std::int16_t> rotateTogether(int processes, int rounds, const std::function<std::int16_t()>& rotation)
{
    Pipe start;
    Pipe results;
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("cannot fork");
        if (child == 0) {
            // The child's own inherited write end would keep its read at the gate from ever
            // reaching end of file.
            start.closeWriting();
            runChild(start, results, rounds, rotation);
        }
        children.push_back(child);
    }
    start.closeWriting();
    // While the parent holds this end open, the read loop below could never see end of file.
    results.closeWriting();

    std::vector<std::int16_t> rows;
    std::int16_t row = 0;
    while (::read(results.reading(), &row, sizeof row) == sizeof row)
        rows.push_back(row);
    // Reaping comes after draining, so no child is left blocked on a full pipe while the parent
    // waits.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("a rotation failed in process " + std::to_string(child));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace quiz::test
