#include "NamedCase.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <QProcess>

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
    std::vector<std::string> argv;
    int exitStatus;
    std::string out;
    std::string err;
};

using test::PrintTo;

class RunProgramTest : public ::testing::TestWithParam<RunCase> {};

// Guards against arguments split, expanded or re-encoded on the way (a shell in between, a text
// conversion other than UTF-8), a lost exit status or signal, the two outputs mixed up, or a
// child left waiting on a standard input that never ends.
TEST_P(RunProgramTest, PassesArgumentsAsTheyAreAndReturnsWhatTheChildDid)
{
    const RunCase& c = GetParam();
    const ProcessOutput result = runProgram(c.argv, 10s);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgramTest,
    ::testing::Values(
        RunCase{"ArgumentsUnchanged", {"printf", "%s|", "a b", "it's", "$HOME", "*", "", "caf\xC3\xA9"}, 0,
                "a b|it's|$HOME|*||caf\xC3\xA9|", ""},
        RunCase{"ExitStatusAndStandardError", {"sh", "-c", "echo out; echo err >&2; exit 3"}, 3, "out\n", "err\n"},
        RunCase{"EndedBySignal", {"sh", "-c", "kill -TERM $$"}, 128 + SIGTERM, "", ""},
        RunCase{"StandardInputIsEmpty", {"cat"}, 0, "", ""}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Guards against a child started in the test's own working folder instead of the one asked for,
// or with the caller's environment lost on the way.
TEST(RunProgram, StartsInTheFolderAndEnvironmentGiven)
{
    const TemporaryFolder folder;
    EXPECT_EQ(runProgramIn(folder.path(), {"pwd"}).out, folder.path().string() + "\n");

    qputenv("QUIZ_CHILD_VALUE", "inherited");
    QProcess process;
    process.setProcessEnvironment(environmentWithout("QUIZ_CHILD"));
    EXPECT_EQ(runProgram(process, {"printenv", "QUIZ_CHILD_VALUE"}).exitStatus, 1) << "the variable is gone";
    EXPECT_EQ(runProgram({"printenv", "QUIZ_CHILD_VALUE"}).out, "inherited\n");
    qunsetenv("QUIZ_CHILD_VALUE");
}

// Guards against a program that cannot start passing for one that printed nothing, and a hung
// child hanging the test.
TEST(RunProgram, ThrowsWhenTheChildCannotStartOrDoesNotEnd)
{
    EXPECT_THROW(runProgram({"/nonexistent/quiz-program"}), std::runtime_error);
    EXPECT_THROW(runProgram({}), std::runtime_error);
    EXPECT_THROW(runProgram({"sleep", "30"}, 100ms), std::runtime_error);
}

} // namespace
} // namespace quiz::test
