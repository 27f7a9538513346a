#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

struct QuestionRow {
    std::string question, a, b, c, d;
    std::optional<std::string> letter;   // nullopt is a null letter
};

// Rows "Question r" with answers "A r" ... "D r", r counted from 0, each with the letter chosen.
std::vector<QuestionRow> numberedQuestions(int count, const std::function<std::optional<std::string>(int)>& letterOf);

// The question set's letter for row r: A, B, C, D, A, ... so every button gets its turn.
std::string cyclingLetter(int row);

// Writes the table "Questions" (Question, A, B, C, D, then the letter at position 5).
void writeQuestionFile(const std::filesystem::path& file, const std::vector<QuestionRow>& rows);

} // namespace quiz::test
