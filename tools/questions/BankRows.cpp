/*
 * Turns a question bank into question rows by chaining a byte stream, a UTF-8 layer for the text
 * formats, a reader for the format and the shared import rules. The constructor builds the chain,
 * and each call of next() pulls one row through it. Faults met on the way leave with the file's
 * path in front.
 */
#include "BankRows.h"

#include "AikenReader.h"
#include "FilePlace.h"
#include "GiftReader.h"
#include "KvtmlReader.h"
#include "MoodleXmlReader.h"
#include "OpenTriviaReader.h"
#include "QuestionCheck.h"
#include "QuestionFile.h"
#include "SourceFault.h"

#include <stdexcept>
#include <utility>

namespace quiz::questions {
namespace {

using import::Format;

bool isTextFormat(Format format)
{
    return format == Format::Gift || format == Format::Aiken || format == Format::OpenTriviaJson;
}

// The XML readers take the encoding themselves. The text readers get none, since their stream has
// already been converted.
std::unique_ptr<import::QuestionSource> readerOf(Format format, std::streambuf& in, import::Encoding encoding)
{
    switch (format) {
    case Format::Gift: return std::make_unique<import::GiftReader>(in);
    case Format::Aiken: return std::make_unique<import::AikenReader>(in);
    case Format::OpenTriviaJson: return std::make_unique<import::OpenTriviaReader>(in);
    case Format::MoodleXml: return std::make_unique<import::MoodleXmlReader>(in, encoding);
    case Format::Kvtml: return std::make_unique<import::KvtmlReader>(in, encoding);
    case Format::Csv: break;
    }
    throw std::logic_error("a CSV file is read by CsvRows");
}

} // namespace

// Members are built in the order the header declares them, and each is handed the ones before it:
// the reader gets *m_text, the rows get *m_reader and m_path. Reordering the declarations would
// pass on objects not yet built.
BankRows::BankRows(std::streambuf& bytes, std::string path, Format format, import::Encoding encoding,
                   import::ImportOptions options, import::ImportedRows::SkipHandler onSkip)
    : m_path(std::move(path)),
      m_text(isTextFormat(format) ? std::make_unique<import::Utf8Input>(bytes, encoding) : nullptr),
      m_reader(readerOf(format, m_text ? *m_text : bytes, encoding)),
      m_rows(*m_reader, m_path, options, std::move(onSkip))
{
}

std::optional<QuestionRow> BankRows::next()
{
    return namingFaultsIn(m_path, [&] { return m_rows.next(); });
}

std::string BankRows::place(int line) const
{
    return line == 0 ? filePlace(m_path, 0) : m_rows.place(QuestionRow{line, {}, {}});
}

std::string BankRows::columnName(std::size_t column) const
{
    // Columns past the text columns are all named as the letter.
    return column < textColumnNames.size() ? questionTextName(column) : "the letter";
}

} // namespace quiz::questions
