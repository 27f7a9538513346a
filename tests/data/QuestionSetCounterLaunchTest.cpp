#include "QuestionSetCounter.h"

#include "CounterFile.h"
#include "DataError.h"
#include "FileBytes.h"
#include "ForkedLaunches.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Launches that die or run side by side, each a process forked from the test: POSIX only.
namespace quiz {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;
using testing::HasSubstr;

// Guards against a counter emptied by a crash: a process that dies after writing the new
// content but before it is in place must leave the old content, never an empty file.
TEST(InterruptedRotation, DeathBeforeRenameKeepsTheOldBytes)
{
    // "fast" forks without re-running the test, so the child works on this very folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    const CounterFile counter(" 1 \r\n");
    const fileio::RenameStep dyingRename = [](const fs::path& from, const fs::path&) -> std::error_code {
        // The new bytes must already be complete on disk when the process dies.
        _exit(readFile(from) == " 2 \r\n" ? 7 : 8);
    };

    EXPECT_EXIT(rotateQuestionSet(counter.path, {.rename = dyingRename}), testing::ExitedWithCode(7), "");
    EXPECT_EQ(readFile(counter.path), " 1 \r\n");
}

// A process of its own for the length of a test, forked from this one: it runs `work`, which
// calls `ready` (or returns) once the test may go on, and then waits until it is killed.
class OtherProcess {
public:
    using Work = std::function<void(const std::function<void()>& ready)>;
    explicit OtherProcess(const Work& work = [](const std::function<void()>&) {})
    {
        int ends[2];
        if (::pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            const auto ready = [&] { (void)!::write(ends[1], "r", 1); };
            work(ready);
            ready();
            for (;;)
                ::pause();
        }
        ::close(ends[1]);
        char byte = 0;
        (void)!::read(ends[0], &byte, 1);
        ::close(ends[0]);
    }
    ~OtherProcess() { kill(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // Kills it as the system would kill a launch, and waits until it is gone.
    void kill()
    {
        if (m_pid > 0 && ::kill(m_pid, SIGKILL) == 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

std::string temporaryOf(pid_t pid, int n)
{
    return ".data2.dat.tmp-" + std::to_string(pid) + "-" + std::to_string(n);
}

// Guards against the temporary files of killed launches piling up beside the counter, one more
// with each crash, whatever process id their names hold (a process that still runs, another
// user's, or this one's), and against removing the one a running launch is still writing.
TEST(InterruptedRotation, NextLaunchRemovesWhatDeadLaunchesLeft)
{
    const CounterFile counter(" 1 \r\n");
    OtherProcess dead;
    dead.kill();
    const std::vector<std::string> abandoned = {temporaryOf(dead.pid(), 0), temporaryOf(dead.pid(), 1),
                                                temporaryOf(1, 0), temporaryOf(::getpid(), 7)};
    for (const std::string& name : abandoned)
        writeFile(counter.folder / name, " 3 ");
    // Not temporaries of the counter, or not named like one: never ours to remove.
    const std::vector<std::string> strangers = {".data.dat.tmp-" + std::to_string(dead.pid()) + "-0",
                                                ".data2.dat.tmp-notapid-0", ".data2.dat.tmp-0-0",
                                                ".data2.dat.tmp--1-0"};
    for (const std::string& name : strangers)
        writeFile(counter.folder / name, " 3 \r\n");
    const std::string written = temporaryOf(dead.pid(), 2);
    writeFile(counter.folder / written, " 2 ");
    const OtherProcess writer([&](const auto&) {
        const int fd = ::open((counter.folder / written).c_str(), O_WRONLY);
        ::flock(fd, LOCK_EX);
    });

    EXPECT_EQ(rotateQuestionSet(counter.path), 9);

    std::vector<std::string> expected = strangers;
    expected.push_back(written);
    expected.push_back("data2.dat");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(counter.folder.fileNames(), expected);
    EXPECT_EQ(readFile(counter.folder / written), " 2 ") << "a running launch's file is left as it is";
    EXPECT_EQ(readFile(counter.path), " 2 \r\n");
}

// A rename step that tells the test the rotation got that far, then hangs there, holding the lock.
fileio::RenameStep hangingRename(const std::function<void()>& ready)
{
    return [ready](const fs::path&, const fs::path&) -> std::error_code {
        ready();
        for (;;)
            ::pause();
    };
}

// Guards against a launch that waits for ever behind a stuck one, or gives up without naming the
// file, and against a killed launch's lock, or its temporary file, outliving it.
TEST(SimultaneousLaunches, AStuckLaunchHoldsTheNextForABoundedTimeAKilledOneNotAtAll)
{
    const CounterFile counter(" 1 \r\n");
    OtherProcess stuck([&](const auto& ready) { rotateQuestionSet(counter.path, {.rename = hangingRename(ready)}); });

    try {
        rotateQuestionSet(counter.path, {.lockWait = std::chrono::milliseconds(300)});
        ADD_FAILURE() << "no error while another launch holds the counter";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'" + counter.path.string() + "'"));
        EXPECT_THAT(error.what(), HasSubstr("another launch of the game has kept it locked for 0.3 seconds"));
    }
    EXPECT_EQ(readFile(counter.path), " 1 \r\n");

    stuck.kill();
    EXPECT_EQ(rotateQuestionSet(counter.path, {.lockWait = std::chrono::milliseconds(300)}), 9);
    EXPECT_EQ(readFile(counter.path), " 2 \r\n");
    EXPECT_EQ(counter.folder.fileNames(), std::vector<std::string>{"data2.dat"}) << "the killed launch's file stays";
}

// Guards against launches started together reading the same number: each must play the set that
// it would have played had they been started one after the other, and the counter move once for
// each of them.
TEST(SimultaneousLaunches, RotateAsIfOneAfterTheOther)
{
    constexpr int processes = 8;
    constexpr int rounds = 25;
    const CounterFile counter("0\r\n");

    const std::vector<std::int16_t> rows = test::rotateTogether(processes, rounds, [&] { return rotateQuestionSet(counter.path); });

    const CounterFile alone("0\r\n");
    std::vector<std::int16_t> oneAfterTheOther;
    for (int launch = 0; launch < processes * rounds; ++launch)
        oneAfterTheOther.push_back(rotateQuestionSet(alone.path));
    std::sort(oneAfterTheOther.begin(), oneAfterTheOther.end());
    EXPECT_EQ(rows, oneAfterTheOther);
    EXPECT_EQ(readFile(counter.path), readFile(alone.path));
    EXPECT_EQ(counter.folder.fileNames(), std::vector<std::string>{"data2.dat"});
}

} // namespace
} // namespace quiz
