/*
 * Runs the lock's holder as a child program and plays the later launch in the test process, with
 * marker files in a temporary folder as the only signals between them. The child makes "held" once
 * it has the lock and ends when "release" appears. Each test therefore waits for "held" before it
 * tries the lock, or it could win the lock before the child does.
 */
#include "FileBytes.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include "FileNameLock.h"
#include "Utf8Path.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

// Two launches as two processes: the lock orders them, and one killed while it holds the lock
// holds up no later one.
namespace quiz::platform::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::TemporaryFolder;

LockOutcome takeHere(const fs::path& file, std::chrono::milliseconds wait)
{
    const auto open = [&] {
        std::error_code error;
        return openFile(file, {.access = Access::ReadWrite}, error);
    };
    return FileNameLock::take(file, wait, open).outcome;
}

bool appears(const fs::path& file)
{
    // A thousand looks 10 ms apart give the child about ten seconds; after that the test fails
    // instead of hanging.
    for (int i = 0; i < 1000 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(10ms);
    return fs::exists(file);
}

struct Launch {
    // The thread keeps a reference to the folder, so the folder must be declared before the
    // Launch. The destructor of a future from std::async waits for its thread, so the child has
    // ended before the folder goes.
    explicit Launch(const TemporaryFolder& folder, std::chrono::milliseconds lifetime)
        : finished(std::async(std::launch::async, [&folder, lifetime] {
              return test::runProgram({LOCK_HOLDER, utf8Of(folder / "data2.dat"), utf8Of(folder / "held"),
                                       utf8Of(folder / "release")},
                                      lifetime);
          }))
    {
    }
    std::future<test::ProcessOutput> finished;
};

TEST(LaunchLock, AnotherLaunchWaitsUntilTheHolderEnds)
{
    const TemporaryFolder folder;
    test::writeFile(folder / "data2.dat", " 1 \r\n");
    Launch holder(folder, 20s);
    ASSERT_TRUE(appears(folder / "held"));

    EXPECT_EQ(takeHere(folder / "data2.dat", 100ms), LockOutcome::Busy);
    test::writeFile(folder / "release", "");
    // get() returns only once the child has ended, which is why the next attempt can do with no
    // wait at all.
    EXPECT_EQ(holder.finished.get().exitStatus, 0);
    EXPECT_EQ(takeHere(folder / "data2.dat", 0ms), LockOutcome::Held);
}

TEST(LaunchLock, AKilledHolderHoldsUpNobody)
{
    const TemporaryFolder folder;
    test::writeFile(folder / "data2.dat", " 1 \r\n");
    // Never released: the runner kills it when its time is up.
    Launch holder(folder, 1500ms);
    // The 1500 ms cover the child's start as well: the mark and the 100 ms attempt below must both
    // fit into them.
    ASSERT_TRUE(appears(folder / "held"));
    EXPECT_EQ(takeHere(folder / "data2.dat", 100ms), LockOutcome::Busy);

    // The runner's exception crosses from its thread through the future and is thrown again here.
    EXPECT_THROW(holder.finished.get(), std::runtime_error);
    EXPECT_EQ(takeHere(folder / "data2.dat", 2000ms), LockOutcome::Held);
}

} // namespace
} // namespace quiz::platform::testing
