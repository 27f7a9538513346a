#pragma once

#include "jet/reader/Reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiz::questions {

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
