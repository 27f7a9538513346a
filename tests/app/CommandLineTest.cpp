#include "FileBytes.h"
#include "NamedCase.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::readFile;
using testing::HasSubstr;

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    int exitStatus;
    const char* out;   // a part of standard output; empty: nothing at all
    const char* err;   // a part of standard error; empty: nothing at all
};

using test::PrintTo;

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

// Guards against an argument starting a game (and using up a question set), or any of them
// touching a file of the program folder; and against a wrong argument passing unnoticed. The
// display stays reachable, so a game that did start would show and never end by itself.
TEST_P(CommandLine, AnswersWithoutTouchingAFile)
{
    const test::TemporaryFolder folder;
    for (const char* file : {"quiztycoon", "data.dat", "zedovuzu.au"})
        fs::copy_file(fs::path(QUIZ_BIN_DIR) / file, folder / file);
    test::writeFile(folder / "data2.dat", " 2 \r\n");
    const auto filesBefore = folder.fileNames();

    std::vector<std::string> argv = {(folder / "quiztycoon").string()};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const test::ProcessOutput output = test::runProgramIn(folder.path(), argv, 20s);

    EXPECT_EQ(output.exitStatus, GetParam().exitStatus);
    if (*GetParam().out)
        EXPECT_THAT(output.out, HasSubstr(GetParam().out));
    else
        EXPECT_EQ(output.out, "");
    if (*GetParam().err)
        EXPECT_THAT(output.err, HasSubstr(GetParam().err));
    else
        EXPECT_EQ(output.err, "");
    EXPECT_EQ(readFile(folder / "data2.dat"), " 2 \r\n");
    EXPECT_EQ(folder.fileNames(), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        ArgumentsCase{"Help", {"--help"}, 0, "Usage: quiztycoon [--help | --version]\n", ""},
        ArgumentsCase{"Version", {"--version"}, 0, "quiztycoon " QUIZ_VERSION "\n", ""},
        ArgumentsCase{"UnknownOption", {"--bogus"}, 2, "", "unexpected argument \"--bogus\"\nUsage: quiztycoon"},
        ArgumentsCase{"FileName", {"data.dat"}, 2, "", "unexpected argument \"data.dat\""},
        ArgumentsCase{"HelpWithMore", {"--help", "--version"}, 2, "", "unexpected argument \"--version\""},
        ArgumentsCase{"QtsOwnOptions", {"-platform", "offscreen"}, 2, "", "unexpected argument \"-platform\""},
        ArgumentsCase{"EmptyArgument", {""}, 2, "", "unexpected argument \"\""}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz
