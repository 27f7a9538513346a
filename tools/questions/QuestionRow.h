#pragma once

#include "QuestionFile.h"

#include <array>
#include <optional>
#include <string>

namespace quiz::questions {

// One question on its way into the question file, as an author's file holds it: the CSV reader
// and the importers yield these; build checks them and writes them as one table row.
struct QuestionRow {
    int line;                                                // where the row starts in its file, from 1
    std::array<std::string, textColumnNames.size()> texts;   // Question, A, B, C, D
    std::optional<std::string> letter;                       // an empty cell is NULL
    bool operator==(const QuestionRow&) const = default;
};

} // namespace quiz::questions
