/*
 * Splits a stream of CSV bytes into records while keeping track of line and column for its error
 * messages. The constructor fills the buffer, rejects UTF-16, steps over a byte-order mark and
 * picks the separator from the first line. After that next() reads a record field by field,
 * through plainField() or quotedField() depending on the first byte, and checks each field for
 * valid UTF-8. Bytes are consumed through peek() and take(), except for the runs that plainField()
 * copies straight from the buffer.
 */
#include "CsvReader.h"

#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Read at a time; the separator is looked for in the first so much, enough for any header line.
constexpr std::size_t bufferSize = 64 * 1024;

// How much of a field a NUL message shows before the NUL.
constexpr std::size_t nulContext = 20;

constexpr int end = std::streambuf::traits_type::eof();

// Columns count characters, so these bytes do not advance them: é is C3 A9, and only C3 counts.
bool continuationByte(int c) { return (c & 0xC0) == 0x80; }

} // namespace

// The base class is built before the members, so message is still whole when its text is put
// together and is moved from only afterwards.
CsvError::CsvError(int line, int column, std::string message)
    : DataError("line " + std::to_string(line) + (column > 0 ? ", column " + std::to_string(column) : "") + ": " +
                message),
      m_line(line), m_column(column), m_message(std::move(message))
{
}

CsvReader::CsvReader(std::streambuf& in) : m_in(in), m_buffer(bufferSize)
{
    // A first read may come back short (a pipe); fill the buffer for the look-ahead.
    while (m_end < m_buffer.size() && refill()) {
    }
    const std::string_view start(m_buffer.data(), m_end);
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        throw CsvError(1, 0, "the file is UTF-16 text (a spreadsheet's \"Unicode text\"); save it as CSV in UTF-8");
    if (start.starts_with(byteOrderMark))
        m_pos = byteOrderMark.size();
    detectSeparator();
}

// Returns false at the end of the input and also when the buffer has no room left, which is what
// ends the constructor's loop on a long file. The positions go back to 0 only when every byte held
// has been consumed; otherwise new bytes are added after the old ones.
bool CsvReader::refill()
{
    if (m_pos == m_end)
        m_pos = m_end = 0;
    const std::streamsize room = static_cast<std::streamsize>(m_buffer.size() - m_end);
    const std::streamsize got = room > 0 ? m_in.sgetn(m_buffer.data() + m_end, room) : 0;
    m_end += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    return got > 0;
}

// Only looks ahead and leaves m_pos alone, so the header is still read as a record. A doubled
// quote flips `quoted` twice and so changes nothing. For `"a,b";c;d` it counts two semicolons and
// no comma, and picks the semicolon; a tie goes to the comma.
void CsvReader::detectSeparator()
{
    bool quoted = false;
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t i = m_pos;
    while (i < m_end && (m_buffer[i] == '\r' || m_buffer[i] == '\n'))   // blank lines before the header
        ++i;
    for (; i < m_end; ++i) {
        const char c = m_buffer[i];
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
    if (m_pos == m_end && !refill())
        return end;
    // Without the cast, a byte FF could come out as -1 where char is signed, and be taken for the
    // end of the input.
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

int CsvReader::take()
{
    const int c = peek();
    if (c == end)
        return end;
    ++m_pos;
    if (c == '\n') {
        ++m_line;
        m_column = 1;
    } else if (!continuationByte(c)) {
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

    // Set after the blank lines are skipped, so the record carries the line its first field starts
    // on.
    CsvRecord record{m_line, {}};
    for (;;) {
        // A quoted field may run over several lines, so its first line is kept for checkUtf8().
        const int firstLine = m_line;
        std::string field = peek() == '"' ? quotedField() : plainField();
        checkUtf8(field, firstLine);
        record.fields.push_back(std::move(field));
        // Both field readers stop only at a separator, a line end or the end of the input. A text
        // ending in `a,` therefore gives two fields, the second one empty.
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
    for (;;) {
        // Runs of ordinary bytes go in whole; only the bytes that end a run are looked at one by one.
        const std::size_t start = m_pos;
        std::size_t stop = start;
        for (char c = 0; stop < m_end && (c = m_buffer[stop]) != m_separator && c != '"' && c != '\r' && c != '\n' &&
                         c != '\0';
             ++stop)
            m_column += continuationByte(static_cast<unsigned char>(c)) ? 0 : 1;
        // Has to come before peek(), which may refill the buffer and overwrite this run.
        field.append(m_buffer.data() + start, stop - start);
        m_pos = stop;
        const int c = peek();
        if (c == end || c == m_separator || c == '\r' || c == '\n')
            return field;
        if (c == '"')
            throw CsvError(m_line, m_column,
                           "a quote inside a field that does not start with one; put the field in quotes "
                           "and write each quote in it twice");
        if (c == 0)
            refuseNul(field);
    }
}

std::string CsvReader::quotedField()
{
    const int openedOn = m_line;
    std::string field;
    take();
    for (;;) {
        // Looks before taking, so that the message gives the column of the NUL itself.
        if (peek() == 0)
            refuseNul(field);
        const int c = take();
        if (c == end)
            throw CsvError(openedOn, 0, "a quoted field is not closed");
        if (c == '"') {
            // A second quote right after the first stands for one quote in the text: `"a""b"`
            // reads as a"b. Any other byte means that the field has closed.
            if (peek() != '"')
                break;
            take();
        }
        field += static_cast<char>(c);
    }
    const int after = peek();
    if (after == '\t')
        throw CsvError(m_line, m_column, "a tab after the closing quote of a field; " + std::string(notTabsHint));
    if (after != end && after != m_separator && after != '\r' && after != '\n')
        throw CsvError(m_line, m_column,
                       std::string("text after the closing quote of a field; write a quote inside a quoted field "
                                   "twice, and separate fields with \"") +
                           m_separator + "\"");
    return field;
}

void CsvReader::checkUtf8(const std::string& field, int firstLine) const
{
    if (const auto bad = jet::firstInvalidUtf8(field)) {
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
    // Moves back to the first byte of a character, so that the excerpt does not begin in the
    // middle of one.
    while (from > 0 && from < before.size() && continuationByte(static_cast<unsigned char>(before[from])))
        --from;
    std::string shown = before.substr(from);
    // The field has not been through checkUtf8() yet, so its bytes may be invalid.
    if (!shown.empty() && jet::firstInvalidUtf8(shown))
        shown.clear();   // the message itself must stay UTF-8
    throw CsvError(m_line, m_column,
                   "a NUL byte, shown here as \\0: \"" + std::string(from > 0 ? "..." : "") + shown +
                       "\\0\"; a CSV export holds none, so the file is damaged or of another kind");
}

} // namespace quiz::questions
