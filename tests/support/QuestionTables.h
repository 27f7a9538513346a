#pragma once

#include "jet/writer/Writer.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Question tables as the game reads them from data.dat, built in code for the tests.
namespace quiz::test {

inline const std::vector<std::string> questionColumns = {"Question", "A", "B", "C", "D", "Answer"};

struct QuestionRow {
    std::string question, a, b, c, d;
    std::optional<std::string> letter;   // nullopt is a null letter
};

// The text of row `row` (counted from 0) in column Question or A to D: "Question 7", "A 7", ... "D 7".
std::string cellText(const std::string& column, int row);

// The question set's letter for row r: A, B, C, D, A, ... so every button gets its turn.
std::string cyclingLetter(int row);

// Rows of cellText with the letter chosen for each.
std::vector<QuestionRow> numberedQuestions(int count, const std::function<std::optional<std::string>(int)>& letterOf);

// A table "Questions" of `rowCount` rows. Columns named Question or A to D (in any case) hold
// cellText; any other column holds cyclingLetter, so a moved or renamed letter column is easy to lay out.
jet::TableContent questionTable(int rowCount, const std::vector<std::string>& columns = questionColumns);

// The table "Questions" holding `rows` (Question, A, B, C, D, then the letter at position 5).
jet::TableContent questionTable(const std::vector<QuestionRow>& rows);

void writeQuestionFile(const std::filesystem::path& file, const std::vector<QuestionRow>& rows);

} // namespace quiz::test
