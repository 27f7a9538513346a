#pragma once

#include "QuestionRow.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::questions {

// Where build and check take a question file's rows from, one at a time in file order: a question
// CSV or an imported bank. next() throws quiz::DataError naming the file, the line and the fault.
class QuestionRowSource {
public:
    virtual ~QuestionRowSource() = default;

    virtual std::optional<QuestionRow> next() = 0;

    // Where the row next() gave with this `line` stands, "q.csv:12:" or "bank.json: question 7:";
    // for line 0, the file as a whole, "q.csv:".
    virtual std::string place(int line) const = 0;
    // How a message names table column `column` (0 to 4 the texts, 5 the letter): "column F
    // (Answer)" as a spreadsheet shows it, "answer A" in a bank.
    virtual std::string columnName(std::size_t column) const = 0;
    // What the source has to say once its last row is read: "150 rows taken, 3 skipped (...)";
    // empty when nothing.
    virtual std::string summary() const = 0;

    // Of the row next() gave last, for drawing games by them: empty where the source tells none,
    // as a CSV file never does.
    virtual std::string_view lastCategory() const { return {}; }
    virtual std::string_view lastDifficulty() const { return {}; }
};

} // namespace quiz::questions
