#include "FileBytes.h"
#include "HostProgram.h"
#include "NamedCase.h"
#include "NeedsHostPrograms.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz::test {
namespace {

struct HostCase {
    const char* name;
    std::vector<std::string> argv;
    int exitStatus;
    std::string out;
    std::string err;
};

using test::PrintTo;

class HostProgramTest : public NeedsHostPrograms<::testing::TestWithParam<HostCase>> {};

// Guards against what a Windows build gets back from a Unix program under Wine: an exit status
// lost (Wine gives no process), standard error left on the terminal, line ends or UTF-8 changed on
// the way back, arguments split or re-encoded on the way there.
TEST_P(HostProgramTest, ReturnsWhatTheProgramDidByteForByte)
{
    const HostCase& c = GetParam();
    const ProcessOutput result = runHostProgram({}, c.argv);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostProgramTest,
    ::testing::Values(
        HostCase{"StatusAndBothOutputs",
                 {"/bin/sh", "-c", "printf 'a\\r\\nb\\n\\303\\251'; printf 'e\\n' >&2; exit 3"},
                 3, "a\r\nb\n\xC3\xA9", "e\n"},
        HostCase{"ArgumentsUnchanged",
                 {"/bin/sh", "-c", "printf '%s|' \"$@\"", "sh", "a b", "say \"hi\"", "caf\xC3\xA9", "", "a\\b"},
                 0, "a b|say \"hi\"|caf\xC3\xA9||a\\b|", ""}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return info.param.name; });

class HostFileTest : public NeedsHostPrograms<> {};

// Guards against a host program handed this process's own form of a path (C:\... under Wine),
// and against the environment asked for not reaching it.
TEST_F(HostFileTest, FilesAndEnvironmentReachTheHostProgram)
{
    const TemporaryFolder folder;
    const auto file = folder / "Quiz Daten \xC3\xA4.txt";
    writeFile(file, "one\r\ntwo\n");
    EXPECT_EQ(runHostProgram({}, {"/bin/cat", hostPath(file)}).out, "one\r\ntwo\n");
    EXPECT_EQ(runHostProgram({.variables = {{"QUIZ_HOST_VALUE", "set"}}},
                             {"/bin/sh", "-c", "printf %s \"$QUIZ_HOST_VALUE\""}).out,
              "set");
}

} // namespace
} // namespace quiz::test
