#pragma once

#include "QuestionCheck.h"
#include "QuestionRowSource.h"
#include "jet/writer/TableContent.h"

#include <optional>
#include <string>
#include <vector>

namespace quiz::questions {

// The rows of a question CSV or bank on their way into a question file, one at a time in table
// order (Question, A, B, C, D, letter), each checked as the game will meet it. Throws what the
// source throws at the first malformed line; findings() lists the rest once the last row is read.
class CheckedQuestionRows {
public:
    explicit CheckedQuestionRows(QuestionRowSource& source);

    // The next row's cells, valid until the next call; nullptr after the last row.
    const jet::TextRow* next();

    std::size_t rowCount() const { return m_checker.rowCount(); }
    // Where row `row` (from 0) of those handed out stands in its file, "q.csv:12:": a played row,
    // or the last one, which is the one a writer refusing a text is storing.
    std::string placeOf(std::size_t row) const;
    // How a message names table column `column`: "column F (Answer)", "answer A".
    std::string columnName(std::size_t column) const { return m_source.columnName(column); }

    // "FILE:LINE: fault: column F (Answer): ...", faults first as the check lists them, then the
    // rows that are never played. With faultsAsWarnings, a fault says "warning" instead. A column
    // the message names already (a bank's "answer A") is not named again before it.
    std::vector<std::string> findings(bool faultsAsWarnings) const;
    std::size_t faultCount() const;

private:
    QuestionRowSource& m_source;
    QuestionChecker m_checker;
    std::vector<int> m_lines;   // the line of each played row, and of the first one never played
    int m_lastLine = 0;
    jet::TextRow m_cells;
    std::optional<std::vector<Finding>> m_findings;
};

} // namespace quiz::questions
