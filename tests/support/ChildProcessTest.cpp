#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using namespace std::chrono_literals;

struct RunCase {
    const char* name;
    Command command;
    int exitStatus;
    std::string out;
    std::string err;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunProcessTest : public ::testing::TestWithParam<RunCase> {};

// Guards against arguments split or expanded on the way (a shell in between), a lost exit
// status or signal, the two outputs mixed up, or a child stalled on a full pipe.
TEST_P(RunProcessTest, PassesArgumentsAsTheyAreAndReturnsWhatTheChildDid)
{
    const RunCase& c = GetParam();
    const ProcessOutput result = runProcess(c.command);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunProcessTest,
    ::testing::Values(
        RunCase{"ArgumentsUnchanged", {{"printf", "%s|", "a b", "it's", "$HOME", "*", ""}}, 0, "a b|it's|$HOME|*||", ""},
        RunCase{"ExitStatusAndStandardError", {{"sh", "-c", "echo out; echo err >&2; exit 3"}}, 3, "out\n", "err\n"},
        RunCase{"EndedBySignal", {{"sh", "-c", "kill -TERM $$"}}, 128 + SIGTERM, "", ""},
        RunCase{"StandardInputIsEmpty", {{"cat"}}, 0, "", ""},
        RunCase{"EnvironmentOverridden", {{"printenv", "QUIZ_CHILD_VALUE"}, {"QUIZ_CHILD_VALUE=set here"}}, 0,
                "set here\n", ""},
        RunCase{"DroppedVariableGone", {{"printenv", "PATH"}, {}, {"PATH="}}, 1, "", ""},
        RunCase{"BothOutputsFull", {{"sh", "-c", "head -c 300000 /dev/zero; head -c 300000 /dev/zero >&2"}}, 0,
                std::string(300000, '\0'), std::string(300000, '\0')}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Guards against a child started in the test's own working folder instead of the one asked for.
TEST(RunProcess, StartsInTheWorkingFolderGiven)
{
    const TemporaryFolder folder;
    EXPECT_EQ(runProcess({{"pwd"}, {}, {}, folder.path()}).out, folder.path().string() + "\n");
}

// Guards against a program that cannot start passing for one that printed nothing, and a hung
// child hanging the test.
TEST(RunProcess, ThrowsWhenTheChildCannotStartOrDoesNotEnd)
{
    EXPECT_THROW(runProcess({{"/nonexistent/quiz-program"}}), std::runtime_error);
    EXPECT_THROW(runProcess({{}}), std::runtime_error);
    EXPECT_THROW(runProcess({{"sleep", "30"}}, 100ms), std::runtime_error);
}

// Guards against a running child reported as ended, or a killed one as still running.
TEST(ChildProcess, RunsUntilKilled)
{
    ChildProcess child({{"sleep", "30"}});
    EXPECT_FALSE(child.exitStatus());
    child.kill(SIGKILL);
    EXPECT_EQ(child.exitStatus(), 128 + SIGKILL);
}

} // namespace
} // namespace quiz::test
