#include "FileBytes.h"
#include "LineFit.h"
#include "QuestionCheck.h"
#include "QuestionFile.h"
#include "QuestionCsv.h"
#include "jet/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace quiz::questions {
namespace {

std::vector<QuestionRow> shippedRows()
{
    return readQuestionCsv(test::readFile(QUIZ_QUESTIONS_CSV));
}

// Guards against a short or ragged question file: the game plays sets 0 to 3, and a fifth set
// keeps a spare.
TEST(ShippedQuestions, FiveWholeSets)
{
    const auto rows = shippedRows();
    EXPECT_GE(rows.size(), 5 * questionsPerSet);
    EXPECT_EQ(rows.size() % questionsPerSet, 0U);
}

// Guards against a set whose right answers bunch on a few letters, which a player could exploit.
TEST(ShippedQuestions, LettersSpreadOverEachSet)
{
    const auto rows = shippedRows();
    for (std::size_t set = 0; set * questionsPerSet < rows.size(); ++set) {
        std::map<std::string, int> count;
        for (std::size_t i = set * questionsPerSet; i < (set + 1) * questionsPerSet && i < rows.size(); ++i)
            ++count[rows[i].letter.value_or("NULL")];
        for (const char* letter : {"A", "B", "C", "D"})
            EXPECT_TRUE(count[letter] == 2 || count[letter] == 3) << "set " << set << " has " << count[letter]
                                                                  << " of " << letter;
    }
}

// Guards against texts that crowd the window's line (no warning margin left) and repeated
// questions or answers within a question.
TEST(ShippedQuestions, TextsFitWellAndDiffer)
{
    std::set<std::string> questions;
    for (const QuestionRow& row : shippedRows()) {
        EXPECT_TRUE(questions.insert(row.texts[0]).second) << "asked twice: " << row.texts[0];
        EXPECT_LE(jet::decodeUtf8(row.texts[0]).size(), questionLineLength - 5) << row.texts[0];
        const std::set<std::string> answers(row.texts.begin() + 1, row.texts.end());
        EXPECT_EQ(answers.size(), 4U) << row.texts[0];
        for (const std::string& answer : answers)
            EXPECT_LE(jet::decodeUtf8(answer).size(), answerLineLength - 10) << answer;
    }
}

} // namespace
} // namespace quiz::questions
