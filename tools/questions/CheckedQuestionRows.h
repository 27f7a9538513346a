#pragma once

#include "QuestionCheck.h"
#include "QuestionCsv.h"
#include "jet/writer/Writer.h"

#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace quiz::questions {

// The rows of a question CSV on their way into a question file, one at a time in table order
// (Question, A, B, C, D, letter), each checked as the game will meet it and as the format can
// store it. Throws CsvError at the first malformed line; findings() lists the rest once the last
// row is read.
class CheckedQuestionRows {
public:
    CheckedQuestionRows(std::streambuf& csv, jet::Version format);

    // The next row's cells, valid until the next call; nullptr after the last row.
    const std::vector<std::optional<std::string>>* next();

    std::size_t rowCount() const { return m_checker.rowCount(); }

    // "FILE:LINE: fault: column F (Answer): ...", faults first as the check lists them, then the
    // rows that are never played. With faultsAsWarnings, a fault says "warning" instead.
    std::vector<std::string> findings(const std::string& csvPath, bool faultsAsWarnings) const;
    std::size_t faultCount() const;

private:
    QuestionCsvReader m_csv;
    jet::Version m_format;
    QuestionChecker m_checker;
    std::vector<int> m_lines;   // the CSV line of each played row, and of the first one never played
    std::vector<std::optional<std::string>> m_cells;
    std::optional<std::vector<Finding>> m_findings;
};

// "q.csv:12:" for a line of the CSV file (from 1), "q.csv:" for the file as a whole (line 0).
std::string csvPlace(const std::string& path, int line, int column = 0);

} // namespace quiz::questions
