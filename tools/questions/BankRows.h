#pragma once

#include "FormatSniffer.h"
#include "ImportedQuestion.h"
#include "ImportedRows.h"
#include "QuestionRowSource.h"
#include "Utf8Input.h"

#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace quiz::questions {

// A question bank in one of the imported formats as a row source: its reader, behind the UTF-8
// layer for the text formats, and the rules every format shares (import::ImportedRows). Each
// question skipped goes to the handler as it is met; a reader's fault leaves as quiz::DataError
// "bank.xml:12:5: ...".
class BankRows final : public QuestionRowSource {
public:
    BankRows(std::streambuf& bytes, std::string path, import::Format format, import::Encoding encoding,
             import::ImportOptions options, import::ImportedRows::SkipHandler onSkip);

    std::optional<QuestionRow> next() override;
    std::string place(int line) const override;
    std::string columnName(std::size_t column) const override;
    std::string summary() const override { return m_rows.summary(); }
    std::string_view lastCategory() const override { return m_rows.lastCategory(); }
    std::string_view lastDifficulty() const override
    {
        const std::optional<std::string>& difficulty = m_rows.lastDifficulty();
        return difficulty ? std::string_view(*difficulty) : std::string_view();
    }

private:
    std::string m_path;
    std::unique_ptr<import::Utf8Input> m_text;   // for the text formats; the XML reader reads bytes
    std::unique_ptr<import::QuestionSource> m_reader;
    import::ImportedRows m_rows;
};

} // namespace quiz::questions
