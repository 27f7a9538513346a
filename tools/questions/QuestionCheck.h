#pragma once

#include "QuestionColumns.h"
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
    std::optional<std::size_t> row;      // from 0; nullopt for the table as a whole
    std::optional<std::size_t> column;   // 0 to 4 the texts Question to D, 5 the letter
    bool operator==(const Finding&) const = default;
};

struct CheckReport {
    std::vector<Finding> findings;
    std::optional<std::size_t> rowCount;   // nullopt when there is no table "Questions"
};

// How the findings name text column `column` (0 to 4): "the question", "answer A".
std::string questionTextName(std::size_t column);

// Checks a question table's rows as the game will meet them, one row at a time in table order,
// whether they come from a file or are about to be written. Rows past the played ones are only
// counted.
class QuestionChecker {
public:
    explicit QuestionChecker(const std::vector<jet::Column>& columns);

    void row(const std::vector<jet::Value>& values);
    std::size_t rowCount() const { return m_rowCount; }
    // The table's findings first, then the rows' in row order.
    std::vector<Finding> findings() &&;

private:
    void text(std::size_t row, std::size_t column, const jet::Value& v);
    void fileFault(std::string message);
    void add(Finding::Severity severity, std::size_t row, std::size_t column, std::string message);

    QuestionColumns m_columns;
    std::size_t m_rowCount = 0;
    std::vector<Finding> m_fileFindings;
    std::vector<Finding> m_rowFindings;
};

// Reads a question file the way the game does and lists what a player would meet: the table
// and its columns, the row count, and in every played row the letter, the texts and their length.
// Throws quiz::DataError when the file cannot be read.
CheckReport checkQuestions(const jet::Database& db);

} // namespace quiz::questions
