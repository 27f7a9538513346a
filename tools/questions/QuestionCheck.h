#pragma once

#include "jet/reader/Reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiz::questions {

// The game plays sets 0 to 3 of nine questions each: rows 0 to 35.
inline constexpr std::size_t questionsPerSet = 9;
inline constexpr std::size_t rowsPlayed = 4 * questionsPerSet;

struct Finding {
    enum class Severity { Fault, Warning };
    Severity severity;
    std::string place;     // "row 12 (set 1, question 3)"; empty for the table as a whole
    std::string message;
    bool operator==(const Finding&) const = default;
};

struct CheckReport {
    std::vector<Finding> findings;
    std::optional<std::size_t> rowCount;   // nullopt when there is no table "Questions"
};

// Reads a question file the way the game does and lists what a player would meet: the table
// and its columns, the row count, and in every played row the letter, the texts and their length.
// Throws quiz::DataError when the file cannot be read.
CheckReport checkQuestions(const jet::Database& db);

} // namespace quiz::questions
