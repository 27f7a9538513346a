/*
 * Runs CSV texts through the question tool's reader and writer, and compares either the rows read
 * or the refusal. build() goes over each text twice: readQuestionCsv gives the rows to compare,
 * then CsvRows and CheckedQuestionRows feed the same text to writeQuestionFile, which can still
 * refuse it for the chosen format. A case without an expected error must return its rows. A case
 * with one must throw, and the kind of exception decides how its line and column are compared.
 */
#include "CheckedQuestionRows.h"
#include "CsvRows.h"
#include "NamedCase.h"
#include "QuestionCsv.h"
#include "QuestionFileWriter.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quiz::questions {
namespace {

using namespace std::string_literals;

constexpr const char* header = "Question,A,B,C,D,Answer\n";

struct CsvCase {
    const char* name;
    std::string text;
    // Compared whole, with the line each row starts on as well as its texts and letter.
    std::vector<QuestionRow> rows;   // expected when `error` is empty
    std::string error;               // a part of the expected message
    int line = 0;                    // where the error is
    // Counts characters from 1, not bytes: in "Café" followed by a NUL, the NUL is column 5
    // although it is the sixth byte. 0 is compared too, and stands for an error that names no
    // column.
    int column = 0;
    jet::Version format = jet::Version::Jet3;
};

using test::PrintTo;

// Reads the text as `build` does: the CSV rows, then the rows written in the format, which
// refuses a text it cannot store.
std::vector<QuestionRow> build(const CsvCase& c)
{
    // Comes first, so a fault in the CSV itself is thrown before any folder or file is made.
    auto rows = readQuestionCsv(c.text);
    // Buffer, source and checked rows are declared in the order they build on each other; they are
    // destroyed in reverse, so the buffer outlasts what reads from it.
    std::stringbuf text(c.text, std::ios::in);
    CsvRows source(text, "q.csv");
    CheckedQuestionRows checked(source);
    // The written file goes away with the folder; writing it matters only for what the writer
    // refuses.
    const test::TemporaryFolder folder;
    writeQuestionFile(folder / "data.dat", checked, c.format, true);
    return rows;
}

class QuestionCsvTest : public testing::TestWithParam<CsvCase> {};

// Guards against a spreadsheet's export being misread (separators, quoting, line ends, byte-order
// mark, header order and case, leftovers, NULL letters, line numbers) or a bad file passing, or
// being refused without the line and column that are wrong.
TEST_P(QuestionCsvTest, ReadsRowsOrNamesTheLine)
{
    const CsvCase& c = GetParam();
    // The expected error alone selects the branch, so a case that gives both rows and an error
    // never has its rows compared.
    if (c.error.empty()) {
        EXPECT_EQ(build(c), c.rows);
        return;
    }
    try {
        build(c);
        // Reached only when build() threw nothing; without it, a bad file that is accepted would
        // pass the test.
        FAIL() << "accepted; expected: " << c.error;
    } catch (const CsvError& e) {
        EXPECT_NE(e.message().find(c.error), std::string::npos) << e.message();
        EXPECT_EQ(e.line(), c.line) << e.message();
        EXPECT_EQ(e.column(), c.column) << e.message();
    } catch (const UnstorableText& e) {   // the writer's refusal, named as the row source names places
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        EXPECT_EQ(e.place(), "q.csv:" + std::to_string(c.line) + ":") << e.what();
        // The writer's refusal carries a line but no character position, so such a case has to
        // leave its column at 0.
        EXPECT_EQ(c.column, 0);
    }
}

// A column holds at most 255 characters: the first of these must be stored and the second, one
// longer, refused.
const std::string long255(255, 'x');
const std::string long256(256, 'x');
const QuestionRow q1{2, {"Q1", "a", "b", "c", "d"}, "A"};

// Literals with a NUL inside carry the s suffix, since a plain literal would end at the NUL when
// made into a string. An empty letter is expected as NULL, while an empty text stays an empty
// string. Rows of nothing but empty cells are dropped only at the end of the file; before a filled
// row they are kept, so that the rows after them keep their place.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionCsvTest,
    testing::Values(
        CsvCase{"PlainLf", std::string(header) + "Q1,a,b,c,d,A\nQ2,e,f,g,h,D\n",
                {q1, {3, {"Q2", "e", "f", "g", "h"}, "D"}}, ""},
        CsvCase{"BomCrLfNoFinalLineEnd", "\xEF\xBB\xBFQuestion,A,B,C,D,Answer\r\nQ1,a,b,c,d,A", {q1}, ""},
        CsvCase{"BomSemicolonsQuoted",
                "\xEF\xBB\xBF\"Question\";\"A\";\"B\";\"C\";\"D\";\"Answer\"\r\n\"Q1\";\"a\";\"b\";\"c\";\"d\";\"A\"\r\n"
                "\"Who, me?\";\"1;2\";b;c;d;B\r\n",
                {q1, {3, {"Who, me?", "1;2", "b", "c", "d"}, "B"}}, ""},
        CsvCase{"BlankLinesBeforeSemicolonHeader", "\xEF\xBB\xBF\r\n\nQuestion;A;B;C;D;Answer\r\nQ1;a;b;c;d;A\r\n",
                {{4, q1.texts, "A"}}, ""},
        CsvCase{"SemicolonsWithCommasInTexts", "Question;A;B;C;D;Answer\nOne, two?;a,b;b;c;d;C\n",
                {{2, {"One, two?", "a,b", "b", "c", "d"}, "C"}}, ""},
        CsvCase{"HeaderReorderedLowerCaseBlanks", " answer ,d,C,b, a ,QUESTION\nA,d,c,b,a,Q1\n", {q1}, ""},
        CsvCase{"TrailingEmptyColumns", "Question,A,B,C,D,Answer,,\nQ1,a,b,c,d,A,,\nQ2,a,b,c,d,B\n",
                {q1, {3, {"Q2", "a", "b", "c", "d"}, "B"}}, ""},
        CsvCase{"BlankLinesAnywhere", "\r\nQuestion,A,B,C,D,Answer\r\n\r\nQ1,a,b,c,d,A\r\n\n\r\n", {{4, q1.texts, "A"}},
                ""},
        CsvCase{"QuotedCommaQuoteAndLineBreak",
                std::string(header) + "\"Who, or what?\",\"say \"\"hi\"\"\",\"two\r\nlines\",c,d,C\nQ2,a,b,c,d,A\n",
                {{2, {"Who, or what?", "say \"hi\"", "two\r\nlines", "c", "d"}, "C"},
                 {4, {"Q2", "a", "b", "c", "d"}, "A"}}, ""},
        CsvCase{"EmptyCellsKeptEmptyLetterIsNull", std::string(header) + ",,b,c,d,\nQ,a,b,c,d,\"\"\n",
                {{2, {"", "", "b", "c", "d"}, std::nullopt}, {3, {"Q", "a", "b", "c", "d"}, std::nullopt}}, ""},
        CsvCase{"EmptyRowsAtTheEndDropped", std::string(header) + ",,,,,\nQ1,a,b,c,d,A\n,,,,,\n\n,,,,,,,\n",
                {{2, {"", "", "", "", ""}, std::nullopt}, {3, q1.texts, "A"}}, ""},
        CsvCase{"SpacesAndCaseKeptForCheck", std::string(header) + " Q ,a,b,c,d,a \n",
                {{2, {" Q ", "a", "b", "c", "d"}, "a "}}, ""},
        CsvCase{"HeaderOnly", header, {}, ""},
        CsvCase{"Cp1252TextAnd255Characters", std::string(header) + "Caf\xC3\xA9 \xE2\x82\xAC," + long255 + ",b,c,d,A\n",
                {{2, {"Caf\xC3\xA9 \xE2\x82\xAC", long255, "b", "c", "d"}, "A"}}, ""},
        CsvCase{"Jet4HoldsAnyCharacter", std::string(header) + "\xC4\x81,a,b,c,d,A\n",
                {{2, {"\xC4\x81", "a", "b", "c", "d"}, "A"}}, "", 0, 0, jet::Version::Jet4},

        CsvCase{"EmptyFile", "", {}, "the file is empty; the first line names the columns Question, A, B, C, D and Answer", 1},
        CsvCase{"OnlyBlankLines", "\r\n\n", {}, "the file is empty", 1},
        CsvCase{"HeaderMissing", "Q1,a,b,c,d,A\n", {}, "column A of the header is \"Q1\", which is none of", 1},
        CsvCase{"TabSeparated", "Question\tA\tB\tC\tD\tAnswer\n", {}, "; separate the fields with commas or semicolons, not tabs", 1},
        CsvCase{"QuotedTabSeparated", "\"Question\"\t\"A\"\t\"B\"\t\"C\"\t\"D\"\t\"Answer\"\r\n", {},
                "a tab after the closing quote of a field; separate the fields with commas or semicolons, not tabs", 1, 11},
        CsvCase{"HeaderWithoutAnswer", "Question,A,B,C,D\n", {}, "the header has no column Answer", 1},
        CsvCase{"HeaderWithoutBInSemicolons", "\xEF\xBB\xBFQuestion;A;C;D;Answer\r\n", {}, "the header has no column B", 1},
        CsvCase{"HeaderNamesATwice", "Question,A,B,C,D,a,Answer\n", {}, "the header names A twice, in columns B and F", 1},
        CsvCase{"HeaderGap", "Question,A,,B,C,D,Answer\n", {}, "column C of the header has no name", 1},
        CsvCase{"TooFewFields", std::string(header) + "Q1,a,b,c,d,A\nQ2,a,b,c,A\n", {},
                "5 fields, but the header names 6 columns", 3},
        CsvCase{"TooManyFields", std::string(header) + "Q1, with comma,a,b,c,d,A\n", {}, "7 fields", 2},
        CsvCase{"LineNumberAfterQuotedLineBreak", std::string(header) + "\"Q\nQ\",a,b,c,d,A\nQ,a,b\n", {},
                "3 fields", 4},
        CsvCase{"UnclosedQuote", std::string(header) + "Q1,a,b,c,d,A\n\"Q2,a,b,c,d,A\nQ3,a,b,c,d,A\n", {},
                "a quoted field is not closed", 3},
        CsvCase{"TextAfterClosingQuote", std::string(header) + "\"Q1\"x,a,b,c,d,A\n", {},
                "text after the closing quote", 2, 5},
        CsvCase{"QuoteInsidePlainField", std::string(header) + "Say \"hi\",a,b,c,d,A\n", {},
                "a quote inside a field", 2, 5},
        CsvCase{"NulInText", std::string(header) + "Q1,a,b,c,d,A\nCaf\xC3\xA9\0au lait,a,b,c,d,A\n"s, {},
                "a NUL byte, shown here as \\0: \"Caf\xC3\xA9\\0\"", 3, 5},
        CsvCase{"NulInQuotedText", std::string(header) + "\"x\ny\0\",a,b,c,d,A\n"s, {}, "\"x\ny\\0\"", 3, 2},
        CsvCase{"NulInHeader", "Ques\0tion,A,B,C,D,Answer\n"s, {}, "\"Ques\\0\"", 1, 5},
        CsvCase{"TextTooLong", std::string(header) + "Q1,a," + long256 + ",c,d,A\n", {},
                "the text in column C (B) has 256 characters; a column holds at most 255", 2},
        CsvCase{"Utf16", "\xFF\xFEQ\0u\0e\0s\0"s, {}, "the file is UTF-16 text", 1},
        CsvCase{"NotUtf8", std::string(header) + "Q1,a,b,c,d,A\nCaf\xE9,a,b,c,d,A\n", {}, "the text is not UTF-8", 3},
        CsvCase{"LoneCarriageReturn", std::string(header) + "Q1,a,b,c,d,A\rQ2,a,b,c,d,A\r", {},
                "a carriage return without a line feed", 2},
        CsvCase{"Jet3CannotHold", std::string(header) + "Q1,a,b,c,d,A\nQ2,a,b,\xC4\x81,d,A\n", {},
                "the text in column D (C) holds \"\xC4\x81\" (U+0101), which Jet 3 cannot store", 3}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions
