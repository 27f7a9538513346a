#pragma once

#include "ImportedQuestion.h"
#include "QuestionCsv.h"
#include "QuestionRowSource.h"
#include "Utf8Input.h"

#include <memory>
#include <optional>
#include <streambuf>
#include <string>

namespace quiz::questions {

// A question CSV as a row source: its rows as the CSV reader yields them, its faults as
// "q.csv:3: ..." (a CsvError named with its file). Latin-1 text is turned into UTF-8 first.
class CsvRows final : public QuestionRowSource {
public:
    CsvRows(std::streambuf& bytes, std::string path, import::Encoding encoding = import::Encoding::Utf8);

    std::optional<QuestionRow> next() override;
    std::string place(int line) const override;
    std::string columnName(std::size_t column) const override { return m_csv->columnName(column); }
    std::string summary() const override { return {}; }

private:
    std::string m_path;
    std::unique_ptr<import::Utf8Input> m_latin1;   // only for Latin-1: the CSV reader checks UTF-8 itself
    std::optional<QuestionCsvReader> m_csv;
};

} // namespace quiz::questions
