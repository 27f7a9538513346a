#pragma once

#include <cstddef>
#include <string>

namespace quiz::questions::import {

// A question of a bank that becomes no row, and why.
struct QuestionSkip {
    int line = 0;              // where the question starts, from 1; 0 for formats without lines
    std::size_t number = 0;    // its place among the file's questions, from 1
    std::string reason;        // one of skip_reason's texts, or a reader's "a <type> question"
    std::string detail;        // what the author looks for: "3 answers"; empty when the reason says it all
    bool operator==(const QuestionSkip&) const = default;
};

// Where a question stands in its file: "bank.gift:12:", or "bank.json: question 7:" for a format
// without lines.
std::string questionPlace(const std::string& file, int line, std::size_t number);

// "bank.gift:12: skipped: not four answers: 3 answers"; the place as questionPlace gives it.
std::string skipLine(const std::string& file, const QuestionSkip& skip);

} // namespace quiz::questions::import
