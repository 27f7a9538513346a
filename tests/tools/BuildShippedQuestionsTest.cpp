#include "FileBytes.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quiz::questions {
namespace {

using test::TemporaryFolder;
using test::writeFile;

// One run of the game build's step that writes data.dat from `csv`.
test::ProcessOutput buildShipped(const std::string& csv, const std::filesystem::path& output)
{
    return test::runProgram({QUIZ_CMAKE, "-DTOOL=" QUESTIONS_TOOL, "-DCSV=" + csv, "-DOUTPUT=" + output.string(),
                             "-P", QUIZ_BUILD_SHIPPED_SCRIPT});
}

// 45 rows, a spare fifth set as the shipped file has; row `longRow` with a question too long for a line.
std::string fiveSets(int longRow)
{
    std::string csv = "Question,A,B,C,D,Answer\n";
    for (int i = 1; i <= 45; ++i)
        csv += (i == longRow ? std::string(90, 'x') : "Q" + std::to_string(i)) + "?,a,b,c,d," + "ABCD"[i % 4] + "\n";
    return csv;
}

// Guards against the game's every build warning of the shipped file's spare set, a warning meant
// for authors that players' builds would learn to ignore.
TEST(BuildShippedQuestions, ShippedQuestionsBuildWithoutWarnings)
{
    TemporaryFolder dir;
    const test::ProcessOutput r = buildShipped(QUIZ_QUESTIONS_CSV, dir / "data.dat");

    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(test::readFile(dir / "data.dat").substr(4, 15), "Standard Jet DB");
}

// Guards against the filter swallowing more than the spare set's warning, or a failed build.
TEST(BuildShippedQuestions, OtherMessagesPassThrough)
{
    TemporaryFolder dir;
    writeFile(dir / "long.csv", fiveSets(3));
    writeFile(dir / "bad.csv", "Question,A,B,C,D,Answer\nQ,a,b,c,A\n");

    const test::ProcessOutput warned = buildShipped((dir / "long.csv").string(), dir / "long.dat");
    const test::ProcessOutput failed = buildShipped((dir / "bad.csv").string(), dir / "bad.dat");

    EXPECT_EQ(warned.exitStatus, 0) << warned.err;
    EXPECT_NE(warned.err.find("long.csv:4: warning: column A (Question): the question has 91 characters"),
              std::string::npos) << warned.err;
    EXPECT_EQ(warned.err.find("never played"), std::string::npos) << warned.err;
    EXPECT_NE(failed.exitStatus, 0);
    EXPECT_NE(failed.err.find("bad.csv:2: 5 fields"), std::string::npos) << failed.err;
}

} // namespace
} // namespace quiz::questions
