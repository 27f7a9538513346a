/*
 * Feeds a CSV file to the program as question rows, passing Latin-1 bytes through a converter
 * first.
 */
#include "CsvRows.h"

#include "FilePlace.h"
#include "SourceFault.h"

#include <utility>

namespace quiz::questions {

CsvRows::CsvRows(std::streambuf& bytes, std::string path, import::Encoding encoding)
    : m_path(std::move(path)),
      m_latin1(encoding == import::Encoding::Latin1 ? std::make_unique<import::Utf8Input>(bytes, encoding) : nullptr)
{
    // Built in the body so that faults thrown while the reader is set up pass through
    // namingFaultsIn too.
    namingFaultsIn(m_path, [&] { m_csv.emplace(m_latin1 ? *m_latin1 : bytes); });
}

std::optional<QuestionRow> CsvRows::next()
{
    return namingFaultsIn(m_path, [&] { return m_csv->next(); });
}

std::string CsvRows::place(int line) const
{
    return filePlace(m_path, line);
}

} // namespace quiz::questions
