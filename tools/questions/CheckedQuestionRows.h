#pragma once

#include "QuestionCheck.h"
#include "QuestionCsv.h"
#include "jet/writer/TableContent.h"

#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace quiz::questions {

// The rows of a question CSV on their way into a question file, one at a time in table order
// (Question, A, B, C, D, letter), each checked as the game will meet it. Throws CsvError at the
// first malformed line; findings() lists the rest once the last row is read.
class CheckedQuestionRows {
public:
    explicit CheckedQuestionRows(std::streambuf& csv);

    // The next row's cells, valid until the next call; nullptr after the last row.
    const jet::TextRow* next();

    std::size_t rowCount() const { return m_checker.rowCount(); }
    // The CSV line of row `row` (from 0) of those handed out: a played row, or the last one, which
    // is the one a writer refusing a text is storing.
    int lineOf(std::size_t row) const { return row < m_lines.size() ? m_lines[row] : m_lastLine; }
    // Where the author finds table column `column` in the spreadsheet: "column F (Answer)".
    std::string columnName(std::size_t column) const { return m_csv.columnName(column); }

    // "FILE:LINE: fault: column F (Answer): ...", faults first as the check lists them, then the
    // rows that are never played. With faultsAsWarnings, a fault says "warning" instead.
    std::vector<std::string> findings(const std::string& csvPath, bool faultsAsWarnings) const;
    std::size_t faultCount() const;

private:
    QuestionCsvReader m_csv;
    QuestionChecker m_checker;
    std::vector<int> m_lines;   // the CSV line of each played row, and of the first one never played
    int m_lastLine = 0;
    jet::TextRow m_cells;
    std::optional<std::vector<Finding>> m_findings;
};

// "q.csv:12:" for a line of the CSV file (from 1), "q.csv:" for the file as a whole (line 0).
std::string csvPlace(const std::string& path, int line, int column = 0);

} // namespace quiz::questions
