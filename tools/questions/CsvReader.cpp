#include "CsvReader.h"

#include "Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Enough for any header line; a file without a line end stops the look-ahead here.
constexpr std::size_t separatorLookAhead = 64 * 1024;

// How much of a field a NUL message shows before the NUL.
constexpr std::size_t nulContext = 20;

constexpr int end = std::streambuf::traits_type::eof();

bool continuationByte(int c) { return (c & 0xC0) == 0x80; }

} // namespace

CsvError::CsvError(int line, int column, std::string message)
    : DataError("line " + std::to_string(line) + (column > 0 ? ", column " + std::to_string(column) : "") + ": " +
                message),
      m_line(line), m_column(column), m_message(std::move(message))
{
}

CsvReader::CsvReader(std::streambuf& in) : m_in(in)
{
    detectSeparator();
    if (std::string_view(m_head).starts_with(byteOrderMark))
        m_headPos = byteOrderMark.size();
}

void CsvReader::detectSeparator()
{
    bool quoted = false;
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    while (m_head.size() < separatorLookAhead) {
        const int c = m_in.sbumpc();
        if (c == end)
            break;
        m_head += static_cast<char>(c);
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    m_separator = semicolons > commas ? ';' : ',';
}

int CsvReader::peek()
{
    if (m_headPos < m_head.size())
        return static_cast<unsigned char>(m_head[m_headPos]);
    return m_in.sgetc();
}

int CsvReader::take()
{
    int c = end;
    if (m_headPos < m_head.size())
        c = static_cast<unsigned char>(m_head[m_headPos++]);
    else
        c = m_in.sbumpc();
    if (c == '\n') {
        ++m_line;
        m_column = 1;
    } else if (c != end && !continuationByte(c)) {
        ++m_column;
    }
    return c;
}

std::optional<CsvRecord> CsvReader::next()
{
    for (int c = peek(); c == '\n' || c == '\r'; c = peek()) {   // blank lines are a spreadsheet's leftovers
        take();
        if (c == '\r' && take() != '\n')
            refuseLoneCarriageReturn();
    }
    if (peek() == end)
        return std::nullopt;

    CsvRecord record{m_line, {}};
    for (;;) {
        const int firstLine = m_line;
        std::string field = peek() == '"' ? quotedField() : plainField();
        checkUtf8(field, firstLine);
        record.fields.push_back(std::move(field));
        const int c = take();
        if (c == m_separator)
            continue;
        if (c == '\r' && take() != '\n')
            refuseLoneCarriageReturn();
        return record;
    }
}

std::string CsvReader::plainField()
{
    std::string field;
    for (int c = peek(); c != end && c != m_separator && c != '\r' && c != '\n'; c = peek()) {
        if (c == '"')
            throw CsvError(m_line, m_column,
                           "a quote inside a field that does not start with one; put the field in quotes "
                           "and write each quote in it twice");
        if (c == 0)
            refuseNul(field);
        field += static_cast<char>(take());
    }
    return field;
}

std::string CsvReader::quotedField()
{
    const int openedOn = m_line;
    std::string field;
    take();
    for (;;) {
        if (peek() == 0)
            refuseNul(field);
        const int c = take();
        if (c == end)
            throw CsvError(openedOn, 0, "a quoted field is not closed");
        if (c == '"') {
            if (peek() != '"')
                break;
            take();
        }
        field += static_cast<char>(c);
    }
    const int after = peek();
    if (after != end && after != m_separator && after != '\r' && after != '\n')
        throw CsvError(m_line, m_column,
                       std::string("text after the closing quote of a field; write a quote inside a quoted field "
                                   "twice, and separate fields with \"") +
                           m_separator + "\"");
    return field;
}

void CsvReader::checkUtf8(const std::string& field, int firstLine) const
{
    if (const auto bad = firstInvalidUtf8(field)) {
        const auto breaks = std::count(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(*bad), '\n');
        throw CsvError(firstLine + static_cast<int>(breaks), 0, "the text is not UTF-8; save the file as CSV in UTF-8");
    }
}

void CsvReader::refuseLoneCarriageReturn() const
{
    throw CsvError(m_line, 0, "a carriage return without a line feed; end lines with CR LF or LF");
}

void CsvReader::refuseNul(const std::string& before) const
{
    std::size_t from = before.size() > nulContext ? before.size() - nulContext : 0;
    while (from > 0 && from < before.size() && continuationByte(static_cast<unsigned char>(before[from])))
        --from;
    std::string shown = before.substr(from);
    if (!shown.empty() && firstInvalidUtf8(shown))
        shown.clear();   // the message itself must stay UTF-8
    throw CsvError(m_line, m_column,
                   "a NUL byte, shown here as \\0: \"" + std::string(from > 0 ? "..." : "") + shown +
                       "\\0\"; a CSV export holds none, so the file is damaged or of another kind");
}

} // namespace quiz::questions
