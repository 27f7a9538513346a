/*
 * Edits a sound question table in memory, writes it as a database in a temporary folder, and
 * compares what checkQuestions lists for that file with what the case expects. Each case is data:
 * a function that changes the table, and the findings in the order they must come. Findings are
 * matched by position, so a case fixes their number and order, with severity and place compared in
 * full and the message only in part. The helpers above the table of cases supply the places and
 * the one long list of findings.
 */
#include "NamedCase.h"
#include "QuestionCheck.h"
#include "QuestionTables.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quiz::questions {
namespace {

using Severity = Finding::Severity;
using test::TemporaryFolder;

// The place is empty for a finding about the table as a whole and names a row otherwise.
struct Expected {
    Severity severity;
    std::string place;
    std::string fragment;   // a part of the message
};

struct CheckCase {
    const char* name;
    // Runs before the table is written, so it may drop columns or rows, or put another table in
    // its place.
    std::function<void(jet::TableContent&)> plant;
    std::vector<Expected> findings;
};

using test::PrintTo;

class QuestionCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Guards against a fault a player would meet passing the check, a harmless file being flagged,
// or a fault reported at a row the author cannot find.
TEST_P(QuestionCheckTest, ListsWhatAPlayerWouldMeet)
{
    const CheckCase& c = GetParam();
    jet::TableContent table = test::questionTable(36);
    c.plant(table);
    TemporaryFolder dir;
    jet::writeDatabase(dir / "data.dat", table);

    // The check reads the written file, not the table in memory, so NULLs, column order and column
    // names reach it as a database gives them.
    const std::vector<Finding> found = checkQuestions(jet::Database::open(dir / "data.dat")).findings;

    // A differing count has to end the test here, because the loop indexes both lists with the
    // same i. The message is read only when something was found, as front() needs a non-empty
    // vector.
    ASSERT_EQ(found.size(), c.findings.size()) << (found.empty() ? "" : found.front().message);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].severity, c.findings[i].severity) << found[i].message;
        EXPECT_EQ(found[i].place, c.findings[i].place) << found[i].message;
        EXPECT_NE(found[i].message.find(c.findings[i].fragment), std::string::npos) << found[i].message;
    }
}

// Row 12 of an author's count is index 11: set 1, question 3.
constexpr int row12 = 11;
const std::string row12Place = "row 12 (set 1, question 3)";

// With the letter column first, position 5 holds the texts of answer D: "D 0" to "D 35".
std::vector<Expected> answerDTextsReadAsLetters()
{
    std::vector<Expected> all;
    // Rows count from 1 in a place but from 0 in the cell texts: row 36 gives set 35 / 9 = 3,
    // question 35 % 9 + 1 = 9 and the letter "D 35".
    for (int row = 1; row <= 36; ++row)
        all.push_back({Severity::Fault,
                       "row " + std::to_string(row) + " (set " + std::to_string((row - 1) / 9) + ", question " +
                           std::to_string((row - 1) % 9 + 1) + ")",
                       "the letter is \"" + test::cellText("D", row - 1) + "\""});
    return all;
}

// The row is an index from 0, one less than the row a finding names; std::nullopt stores NULL,
// which is reported in other words than a blank letter.
void setLetter(jet::TableContent& t, int row, std::optional<std::string> letter) { t.rows[row][5] = std::move(letter); }

// The letter is found by position and the texts by column name: renaming the sixth column gives no
// finding, while renaming B is a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionCheckTest,
    ::testing::Values(
        CheckCase{"Clean", [](auto&) {}, {}},
        CheckCase{"TableNameInOtherCase", [](auto& t) { t.name = "questions"; }, {}},
        CheckCase{"LetterColumnRenamed", [](auto& t) { t.columns[5].name = "Right"; }, {}},
        CheckCase{"NoQuestionsTable", [](auto& t) { t.name = "Quiz"; },
                  {{Severity::Fault, "", "no table \"Questions\" (tables: Quiz)"}}},
        CheckCase{"FiveColumns",
                  [](auto& t) {
                      // Column and cells go together, so that each row keeps as many cells as the
                      // table has columns.
                      t.columns.pop_back();
                      for (auto& row : t.rows)
                          row.pop_back();
                  },
                  {{Severity::Fault, "", "the table has 5 columns; the game reads the letter from the sixth"}}},
        CheckCase{"ColumnMissing", [](auto& t) { t.columns[2].name = "Bee"; },
                  {{Severity::Fault, "", "no column \"B\""}}},
        CheckCase{"LetterColumnMovedToFront",
                  [](auto& t) {
                      // Brings the last column to the front: Question, A, B, C, D, Answer becomes
                      // Answer, Question, A, B, C, D. The names are all still there, so only the
                      // letters are at fault.
                      std::rotate(t.columns.begin(), t.columns.end() - 1, t.columns.end());
                      for (auto& row : t.rows)
                          std::rotate(row.begin(), row.end() - 1, row.end());
                  },
                  answerDTextsReadAsLetters()},
        CheckCase{"ThirtyRows", [](auto& t) { t.rows.resize(30); },
                  {{Severity::Fault, "", "the table has 30 rows; the game plays sets 0 to 3 and needs 36 (rows 31 to 36 are missing)"}}},
        CheckCase{"LowerCaseLetter", [](auto& t) { setLetter(t, row12, "a"); },
                  {{Severity::Fault, row12Place, "the letter is \"a\", not exactly one of"}}},
        CheckCase{"LetterWithSpace", [](auto& t) { setLetter(t, row12, "B "); },
                  {{Severity::Fault, row12Place, "the letter is \"B \""}}},
        CheckCase{"BlankLetter", [](auto& t) { setLetter(t, row12, " "); },
                  {{Severity::Fault, row12Place, "the letter is \" \""}}},
        CheckCase{"NullLetter", [](auto& t) { setLetter(t, 0, std::nullopt); },
                  {{Severity::Fault, "row 1 (set 0, question 1)", "there is no letter (NULL)"}}},
        CheckCase{"DigitLetter", [](auto& t) { setLetter(t, 35, "1"); },
                  {{Severity::Fault, "row 36 (set 3, question 9)", "the letter is \"1\""}}},
        CheckCase{"FaultAfterThePlayedRowsIgnored",
                  [](auto& t) {
                      // Of 45 rows, the game plays the first 36; index 36 is the first row after
                      // them and index 44 the last.
                      t = test::questionTable(45);
                      setLetter(t, 36, "a");
                      t.rows[44][0] = "";
                  },
                  {}},
        CheckCase{"EmptyTexts",
                  [](auto& t) {
                      // An empty text, one of blanks and a NULL all count as empty, and one row's
                      // faults are listed in column order.
                      t.rows[row12][0] = "";
                      t.rows[row12][3] = "  ";
                      t.rows[row12][4] = std::nullopt;
                  },
                  {{Severity::Fault, row12Place, "the question is empty"},
                   {Severity::Fault, row12Place, "answer C is empty"},
                   {Severity::Fault, row12Place, "answer D is empty"}}},
        CheckCase{"TextsAtTheLineLength",
                  [](auto& t) {
                      // Exactly 70 and 60 characters still fit, so neither text is warned of.
                      t.rows[row12][0] = std::string(70, 'q');
                      t.rows[row12][1] = std::string(60, 'a');
                  },
                  {}},
        CheckCase{"TextsPastTheLineLength",
                  [](auto& t) {
                      // The last character takes two bytes: the question is 72 bytes long but must
                      // be reported as 71 characters.
                      t.rows[row12][0] = std::string(70, 'q') + "\xC3\xA9";
                      t.rows[row12][2] = std::string(61, 'b');
                  },
                  {{Severity::Warning, row12Place, "the question has 71 characters; about 70 fit"},
                   {Severity::Warning, row12Place, "answer B has 61 characters; about 60 fit"}}},
        CheckCase{"LineBreak", [](auto& t) { t.rows[row12][0] = "Two\r\nlines?"; },
                  {{Severity::Warning, row12Place, "the question holds a line break"}}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions
