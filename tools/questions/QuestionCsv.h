#pragma once

#include "CsvReader.h"
#include "QuestionFile.h"
#include "QuestionRow.h"

#include <array>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// Reads a question CSV one row at a time. Its header names the question file's columns
// (questionColumnNames) in any order and any case. The constructor reads the header; it and next()
// throw CsvError for a header without the six names, a row that does not fit the header and a text
// too long for a column. Empty rows at the end of the file are dropped.
class QuestionCsvReader {
public:
    explicit QuestionCsvReader(std::streambuf& in);

    std::optional<QuestionRow> next();

    // Where the author finds a table column (0 to 4 the texts, 5 the letter) in the spreadsheet:
    // "column F (Answer)", with the name as the header spells it.
    std::string columnName(std::size_t tableColumn) const;

private:
    void readHeader();
    std::optional<CsvRecord> nextRecord();
    QuestionRow rowOf(const CsvRecord& record) const;

    CsvReader m_csv;
    std::array<std::size_t, questionColumnNames.size()> m_positions{};   // the field of each table column
    std::vector<std::string> m_names;           // the header's names, as written
    std::size_t m_width = 0;                    // fields up to the last named one
    // Rows with every field empty, held back until a row with text follows: at the end of the
    // file they are a spreadsheet's leftovers. Each is its line and field count.
    std::vector<std::pair<int, std::size_t>> m_emptyRows;
    std::size_t m_emptyRowsGiven = 0;
    std::optional<CsvRecord> m_after;   // the row with text that ended them
};

// All rows of a question CSV held in memory, for small files and tests.
std::vector<QuestionRow> readQuestionCsv(std::string_view text);

} // namespace quiz::questions
