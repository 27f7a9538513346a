#include "NamedCase.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using namespace std::chrono_literals;

struct RunCase {
    const char* name;
    std::vector<std::string> args;   // after the child's path
    int exitStatus;
    std::string out;
    std::string err;
};

using test::PrintTo;

std::vector<std::string> child(std::vector<std::string> args)
{
    args.insert(args.begin(), QUIZ_TEST_CHILD);
    return args;
}

class RunProgramTest : public ::testing::TestWithParam<RunCase> {};

// Guards against arguments split, expanded or re-encoded on the way (a shell in between, quoting
// the child's runtime reads back otherwise, a text conversion other than UTF-8), a lost exit
// status, the two outputs mixed up, or a child left waiting on a standard input that never ends.
TEST_P(RunProgramTest, PassesArgumentsAsTheyAreAndReturnsWhatTheChildDid)
{
    const RunCase& c = GetParam();
    const ProcessOutput result = runProgram(child(c.args), 10s);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgramTest,
    ::testing::Values(
        RunCase{"ArgumentsUnchanged",
                {"args", "a b", "it's", "$HOME", "*", "", "caf\xC3\xA9", "say \"hi\"", "a\\\\b", "end\\", "\\\"", "\t"},
                0, "a b|it's|$HOME|*||caf\xC3\xA9|say \"hi\"|a\\\\b|end\\|\\\"|\t|", ""},
        RunCase{"ExitStatusAndStandardError", {"exit", "3", "out\n", "err\n"}, 3, "out\n", "err\n"},
        RunCase{"StandardInputIsEmpty", {"stdin"}, 0, "", ""}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Guards against a child started in the test's own working folder instead of the one asked for,
// or with the caller's environment lost or not changed as asked on the way.
TEST(RunProgram, StartsInTheFolderAndEnvironmentGiven)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(std::filesystem::equivalent(runProgramIn(folder.path(), child({"folder"})).out, folder.path()));

    static char inherited[] = "QUIZ_CHILD_VALUE=inherited";
    ::putenv(inherited);
    EXPECT_EQ(runProgram(child({"env", "QUIZ_CHILD_VALUE"})).out, "inherited");
    EXPECT_EQ(runProgram({.removedPrefixes = {"QUIZ_CHILD"}}, child({"env", "QUIZ_CHILD_VALUE"})).exitStatus, 1)
        << "the variable is gone";
    EXPECT_EQ(runProgram({.variables = {{"QUIZ_CHILD_VALUE", "set"}}}, child({"env", "QUIZ_CHILD_VALUE"})).out, "set");
}

// Guards against a program that cannot start passing for one that printed nothing, and a hung
// child hanging the test.
TEST(RunProgram, ThrowsWhenTheChildCannotStartOrDoesNotEnd)
{
    EXPECT_THROW(runProgram({"/nonexistent/quiz-program"}), std::runtime_error);
    EXPECT_THROW(runProgram({}), std::runtime_error);
    EXPECT_THROW(runProgram(child({"sleep", "30"}), 100ms), std::runtime_error);
}

} // namespace
} // namespace quiz::test
