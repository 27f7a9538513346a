#include "CheckedQuestionRows.h"
#include "CsvRows.h"
#include "NamedCase.h"
#include "QuestionDump.h"
#include "QuestionFileWriter.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quiz::questions {
namespace {

using test::TemporaryFolder;

struct RoundTripCase {
    const char* name;
    jet::Version format;
    std::string csv;   // already in the form dump writes: CR LF, quotes only where needed
};

using test::PrintTo;

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

std::string buildAndDump(const std::string& csv, jet::Version format, const TemporaryFolder& dir)
{
    std::stringbuf text(csv, std::ios::in);
    CsvRows source(text, "q.csv");
    CheckedQuestionRows rows(source);   // the rows as build hands them over
    writeQuestionFile(dir / "data.dat", rows, format, true);
    return dumpQuestions(jet::Database::open(dir / "data.dat"));
}

// Guards against an edit cycle (dump, edit, build) changing texts the author did not touch:
// quotes, commas, line breaks, NULL letters, characters outside ASCII, row order.
TEST_P(RoundTripTest, DumpBuildDumpGivesTheSameText)
{
    const RoundTripCase& c = GetParam();
    TemporaryFolder dir;
    const std::string first = buildAndDump(c.csv, c.format, dir);
    EXPECT_EQ(first, c.csv);
    EXPECT_EQ(buildAndDump(first, c.format, dir), first);
}

std::string manyRows()
{
    std::string csv = "Question,A,B,C,D,Answer\r\n";
    for (int i = 1; i <= 60; ++i) {
        const std::string n = std::to_string(i);
        csv += "Question " + n + "?,a" + n + ",b" + n + ",c" + n + ",d" + n + "," + "ABCD"[i % 4] + "\r\n";
    }
    return csv;
}

const std::string tricky = "Question,A,B,C,D,Answer\r\n"
                           "\"Who said \"\"yes, and no\"\"?\",Brontë,\"two\r\nlines\",\"a\nb\",€ 5,A\r\n"
                           ",,,,,\r\n"
                           " spaced ,x,y,z,w,a \r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTripTest,
    ::testing::Values(RoundTripCase{"TrickyTextsJet3", jet::Version::Jet3, tricky},
                      RoundTripCase{"TrickyTextsJet4", jet::Version::Jet4, tricky},
                      RoundTripCase{"BeyondWindows1252Jet4", jet::Version::Jet4,
                                    "Question,A,B,C,D,Answer\r\n\xC4\x81 \xE2\x88\x9E \xF0\x9F\x8E\xB2,b,c,d,e,D\r\n"},
                      RoundTripCase{"RowOrderJet3", jet::Version::Jet3, manyRows()},
                      RoundTripCase{"RowOrderJet4", jet::Version::Jet4, manyRows()}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions
