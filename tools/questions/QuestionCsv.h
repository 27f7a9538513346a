#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// The header line of a question CSV: the game's five named columns, then the letter column.
inline constexpr std::array<std::string_view, 6> questionHeader = {"Question", "A", "B", "C", "D", "Answer"};

// A Jet text column holds at most this many characters.
inline constexpr std::size_t maxTextLength = 255;

struct QuestionRow {
    int line;                            // where the row starts in its CSV file
    std::array<std::string, 5> texts;    // Question, A, B, C, D
    std::optional<std::string> letter;   // an empty cell is NULL
    bool operator==(const QuestionRow&) const = default;
};

// Reads the rows of a question CSV. Throws quiz::DataError "line N: ..." for a missing or wrong
// header, a row without exactly six fields and a text too long for a column.
std::vector<QuestionRow> readQuestionCsv(std::string_view text);

} // namespace quiz::questions
