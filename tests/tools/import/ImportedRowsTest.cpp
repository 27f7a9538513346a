#include "ImportedRows.h"
#include "NamedCase.h"
#include "SkipReasons.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

// Hands out its questions one at a time and counts how many were asked for.
class FakeSource : public QuestionSource {
public:
    explicit FakeSource(std::vector<SourceQuestion> questions) : m_questions(questions.begin(), questions.end()) {}

    std::optional<SourceQuestion> next() override
    {
        if (m_questions.empty())
            return std::nullopt;
        ++m_given;
        SourceQuestion q = std::move(m_questions.front());
        m_questions.pop_front();
        return q;
    }
    std::size_t given() const { return m_given; }

private:
    std::deque<SourceQuestion> m_questions;
    std::size_t m_given = 0;
};

// Question `number` at line 10 * number (0 for a format without lines), right answer first.
SourceQuestion question(std::size_t number, bool withLines = true, std::size_t answers = 4)
{
    SourceQuestion q;
    q.line = withLines ? static_cast<int>(10 * number) : 0;
    q.number = number;
    q.stem = {"<p>Question " + std::to_string(number) + "</p>", TextFormat::Html};
    for (std::size_t i = 0; i < answers; ++i)
        q.answers.push_back({{"answer " + std::to_string(i), TextFormat::Plain}, i == 0 ? 100.0 : 0.0});
    return q;
}

SourceQuestion trueFalse(std::size_t number)
{
    SourceQuestion q = question(number);
    q.skip = std::string(skip_reason::trueFalse);
    return q;
}

std::vector<QuestionRow> allRows(ImportedRows& rows)
{
    std::vector<QuestionRow> out;
    while (auto row = rows.next())
        out.push_back(*row);
    return out;
}

std::vector<QuestionRow> importAll(std::vector<SourceQuestion> questions, ImportOptions options = {})
{
    FakeSource source(std::move(questions));
    ImportedRows rows(source, "bank.xml", options);
    return allRows(rows);
}

// Guards against a row whose letter does not name the right answer once the answers are placed,
// or that shows markup.
TEST(ImportedRowsTest, TheLetterFollowsTheRightAnswer)
{
    std::vector<SourceQuestion> questions;
    for (std::size_t number = 1; number <= 40; ++number)
        questions.push_back(question(number));
    for (const QuestionRow& row : importAll(questions)) {
        ASSERT_TRUE(row.letter);
        EXPECT_EQ(row.texts[static_cast<std::size_t>((*row.letter)[0] - 'A') + 1], "answer 0") << row.line;
        EXPECT_EQ(row.texts[0], "Question " + std::to_string(row.line / 10));
    }
}

// Guards against a big bank held in memory, skips reported only at the end, or a skipped
// question left out of the summary.
TEST(ImportedRowsTest, StreamsRowsAndReportsSkipsAsTheyCome)
{
    FakeSource source({question(1), trueFalse(2), question(3, true, 3), question(4)});
    std::vector<std::string> reported;
    ImportedRows rows(source, "bank.xml", {},
                      [&](const QuestionSkip& skip) { reported.push_back(skipLine("bank.xml", skip)); });

    ASSERT_TRUE(rows.next());
    EXPECT_EQ(source.given(), 1u);
    EXPECT_TRUE(reported.empty());
    const auto fourth = rows.next();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->line, 40);
    EXPECT_EQ(reported, (std::vector<std::string>{"bank.xml:20: skipped: a true/false question",
                                                  "bank.xml:30: skipped: not four answers: 3 answers"}));
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(rows.rowsTaken(), 2u);
    EXPECT_EQ(rows.skips().total(), 2u);
    EXPECT_EQ(rows.summary(), "2 rows taken, 2 skipped (1 a true/false question, 1 not four answers)");
}

// Guards against warnings about an imported row naming a line the file does not have, for
// formats with and without lines.
TEST(ImportedRowsTest, PlacesRowsByLineOrByNumber)
{
    FakeSource lined({question(2)});
    ImportedRows linedRows(lined, "bank.gift");
    const auto linedRow = linedRows.next();
    ASSERT_TRUE(linedRow);
    EXPECT_EQ(linedRow->line, 20);
    EXPECT_EQ(linedRows.place(*linedRow), "bank.gift:20:");

    FakeSource numbered({question(7, false)});
    ImportedRows numberedRows(numbered, "bank.json");
    const auto numberedRow = numberedRows.next();
    ASSERT_TRUE(numberedRow);
    EXPECT_EQ(numberedRow->line, 7);
    EXPECT_EQ(numberedRows.place(*numberedRow), "bank.json: question 7:");
}

// Guards against games drawn by category or difficulty getting another row's.
TEST(ImportedRowsTest, KeepsEachRowsCategoryAndDifficulty)
{
    SourceQuestion first = question(1);
    first.category = "Geography";
    first.difficulty = "easy";
    SourceQuestion second = question(3);
    second.category = "History";
    FakeSource source({first, trueFalse(2), second});
    ImportedRows rows(source, "bank.json");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.lastCategory(), "Geography");
    EXPECT_EQ(rows.lastDifficulty(), "easy");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.lastCategory(), "History");
    EXPECT_EQ(rows.lastDifficulty(), std::nullopt);
}

// Guards against a skipped question reshuffling every later one, which would make a fix to one
// question move the answers of the whole bank.
TEST(ImportedRowsTest, ASkipDoesNotMoveLaterAnswers)
{
    std::vector<SourceQuestion> all, withSkip;
    for (std::size_t number = 1; number <= 30; ++number) {
        all.push_back(question(number));
        withSkip.push_back(number == 5 ? question(number, true, 3) : question(number));
    }
    const auto allRows = importAll(all);
    auto rowsWithSkip = importAll(withSkip);
    ASSERT_EQ(rowsWithSkip.size(), allRows.size() - 1);
    rowsWithSkip.insert(rowsWithSkip.begin() + 4, allRows[4]);
    EXPECT_EQ(rowsWithSkip, allRows);
}

// Guards against --seed being ignored.
TEST(ImportedRowsTest, AnotherSeedPlacesOtherwise)
{
    std::vector<SourceQuestion> questions;
    for (std::size_t number = 1; number <= 30; ++number)
        questions.push_back(question(number));
    EXPECT_EQ(importAll(questions, {.seed = 7}), importAll(questions, {.seed = 7}));
    EXPECT_NE(importAll(questions, {.seed = 7}), importAll(questions, {.seed = 8}));
}

struct SkipLineCase {
    const char* name;
    QuestionSkip skip;
    std::string line;
};

using quiz::test::PrintTo;

class SkipLineTest : public testing::TestWithParam<SkipLineCase> {};

// Guards against a skip line an editor cannot jump to, or one that hides its detail.
TEST_P(SkipLineTest, NamesThePlaceAndTheReason)
{
    EXPECT_EQ(skipLine("bank.gift", GetParam().skip), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkipLineTest,
    testing::Values(
        SkipLineCase{"LineAndDetail", {12, 3, "not four answers", "3 answers"},
                     "bank.gift:12: skipped: not four answers: 3 answers"},
        SkipLineCase{"LineNoDetail", {5, 1, "a true/false question", ""},
                     "bank.gift:5: skipped: a true/false question"},
        SkipLineCase{"NumberForNoLine", {0, 7, "two answers are the same", "answers B and D: \"Paris\""},
                     "bank.gift: question 7: skipped: two answers are the same: answers B and D: \"Paris\""}),
    [](const auto& info) { return info.param.name; });

// Guards against a summary that miscounts, or lists its reasons in an order that changes from run
// to run.
TEST(ImportSummaryTest, CountsByReasonMostFrequentFirst)
{
    SkipTally tally;
    EXPECT_EQ(importSummary(1, tally), "1 row taken, 0 skipped");
    for (const char* reason : {"not four answers", "a true/false question", "partial credit", "a true/false question"})
        tally.add(reason);
    EXPECT_EQ(importSummary(150, tally),
              "150 rows taken, 4 skipped (2 a true/false question, 1 not four answers, 1 partial credit)");
}

} // namespace
} // namespace quiz::questions::import
