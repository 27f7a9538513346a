#include "DataError.h"
#include "QuestionBuild.h"
#include "QuestionCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz::questions {
namespace {

constexpr const char* header = "Question,A,B,C,D,Answer\n";

struct CsvCase {
    const char* name;
    std::string text;
    std::vector<QuestionRow> rows;   // expected when `error` is empty
    std::string error;               // a part of the expected message
    jet::Version format = jet::Version::Jet3;
};

// Test names already say which case ran; gtest would print the raw bytes.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

// Reads the text as `build` does: the CSV rows, then the table for the format.
std::vector<QuestionRow> build(const CsvCase& c)
{
    auto rows = readQuestionCsv(c.text);
    questionTable(rows, c.format);
    return rows;
}

class QuestionCsvTest : public testing::TestWithParam<CsvCase> {};

// Guards against a spreadsheet's export being misread (quoting, line ends, byte-order mark,
// NULL letters, line numbers) or a bad file passing without the line that is wrong.
TEST_P(QuestionCsvTest, ReadsRowsOrNamesTheLine)
{
    const CsvCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(build(c), c.rows);
        return;
    }
    try {
        build(c);
        FAIL() << "accepted; expected: " << c.error;
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
}

const std::string long255(255, 'x');
const std::string long256(256, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionCsvTest,
    testing::Values(
        CsvCase{"PlainLf", std::string(header) + "Q1,a,b,c,d,A\nQ2,e,f,g,h,D\n",
                {{2, {"Q1", "a", "b", "c", "d"}, "A"}, {3, {"Q2", "e", "f", "g", "h"}, "D"}}, ""},
        CsvCase{"BomCrLfNoFinalLineEnd", "\xEF\xBB\xBFQuestion,A,B,C,D,Answer\r\nQ1,a,b,c,d,B",
                {{2, {"Q1", "a", "b", "c", "d"}, "B"}}, ""},
        CsvCase{"QuotedCommaQuoteAndLineBreak",
                std::string(header) + "\"Who, or what?\",\"say \"\"hi\"\"\",\"two\r\nlines\",c,d,C\nQ2,a,b,c,d,A\n",
                {{2, {"Who, or what?", "say \"hi\"", "two\r\nlines", "c", "d"}, "C"},
                 {4, {"Q2", "a", "b", "c", "d"}, "A"}}, ""},
        CsvCase{"EmptyCellsKeptEmptyLetterIsNull", std::string(header) + ",,b,c,d,\nQ,a,b,c,d,\"\"\n",
                {{2, {"", "", "b", "c", "d"}, std::nullopt}, {3, {"Q", "a", "b", "c", "d"}, std::nullopt}}, ""},
        CsvCase{"SpacesAndCaseKeptForCheck", std::string(header) + " Q ,a,b,c,d,a \n",
                {{2, {" Q ", "a", "b", "c", "d"}, "a "}}, ""},
        CsvCase{"TrailingBlankLinesDropped", std::string(header) + "Q,a,b,c,d,A\r\n\r\n\n",
                {{2, {"Q", "a", "b", "c", "d"}, "A"}}, ""},
        CsvCase{"HeaderOnly", header, {}, ""},
        CsvCase{"Cp1252TextAnd255Characters", std::string(header) + "Caf\xC3\xA9 \xE2\x82\xAC," + long255 + ",b,c,d,A\n",
                {{2, {"Caf\xC3\xA9 \xE2\x82\xAC", long255, "b", "c", "d"}, "A"}}, ""},
        CsvCase{"Jet4HoldsAnyCharacter", std::string(header) + "\xC4\x81,a,b,c,d,A\n",
                {{2, {"\xC4\x81", "a", "b", "c", "d"}, "A"}}, "", jet::Version::Jet4},

        CsvCase{"EmptyFile", "", {}, "line 1: the first line must be the header \"Question,A,B,C,D,Answer\""},
        CsvCase{"HeaderMissing", "Q1,a,b,c,d,A\n", {}, "line 1: the first line must be the header"},
        CsvCase{"HeaderInLowerCase", "question,a,b,c,d,answer\n", {},
                "line 1: the first line must be the header \"Question,A,B,C,D,Answer\", not \"question,a,b,c,d,answer\""},
        CsvCase{"SemicolonSeparated", "Question;A;B;C;D;Answer\r\nQ;a;b;c;d;A\r\n", {},
                "not \"Question;A;B;C;D;Answer\"; separate the fields with commas, not semicolons"},
        CsvCase{"HeaderWithoutAnswer", "Question,A,B,C,D\n", {}, "line 1: the first line must be the header"},
        CsvCase{"TooFewFields", std::string(header) + "Q1,a,b,c,d,A\nQ2,a,b,c,A\n", {}, "line 3: 5 fields"},
        CsvCase{"TooManyFields", std::string(header) + "Q1, with comma,a,b,c,d,A\n", {}, "line 2: 7 fields"},
        CsvCase{"LineNumberAfterQuotedLineBreak", std::string(header) + "\"Q\nQ\",a,b,c,d,A\nQ,a,b\n", {},
                "line 4: 3 fields"},
        CsvCase{"BlankLineBetweenRows", std::string(header) + "Q1,a,b,c,d,A\n\nQ2,a,b,c,d,A\n", {},
                "line 3: an empty line"},
        CsvCase{"UnclosedQuote", std::string(header) + "Q1,a,b,c,d,A\n\"Q2,a,b,c,d,A\nQ3,a,b,c,d,A\n", {},
                "line 3: a quoted field is not closed"},
        CsvCase{"TextAfterClosingQuote", std::string(header) + "\"Q1\"x,a,b,c,d,A\n", {},
                "line 2: text after the closing quote"},
        CsvCase{"QuoteInsidePlainField", std::string(header) + "Say \"hi\",a,b,c,d,A\n", {},
                "line 2: a quote inside a field"},
        CsvCase{"TextTooLong", std::string(header) + "Q1,a," + long256 + ",c,d,A\n", {},
                "line 2: the text in column \"B\" has 256 characters; a column holds at most 255"},
        CsvCase{"NotUtf8", std::string(header) + "Q1,a,b,c,d,A\nCaf\xE9,a,b,c,d,A\n", {},
                "line 3: the text is not UTF-8"},
        CsvCase{"LoneCarriageReturn", std::string(header) + "Q1,a,b,c,d,A\rQ2,a,b,c,d,A\r", {},
                "line 2: a carriage return without a line feed"},
        CsvCase{"Jet3CannotHold", std::string(header) + "Q1,a,b,c,d,A\nQ2,a,b,\xC4\x81,d,A\n", {},
                "line 3: the text in column \"C\" holds \"\xC4\x81\" (U+0101), which Jet 3 cannot store"}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions
