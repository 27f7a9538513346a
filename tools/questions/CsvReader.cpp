#include "CsvReader.h"

#include "DataError.h"
#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::questions {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void fail(int line, std::string_view what)
{
    throw DataError("line " + std::to_string(line) + ": " + std::string(what));
}

class Splitter {
public:
    explicit Splitter(std::string_view text) : m_text(text) {}

    std::vector<CsvRecord> records()
    {
        std::vector<CsvRecord> out;
        while (m_pos < m_text.size())
            out.push_back(record());
        while (!out.empty() && out.back().fields.size() == 1 && out.back().fields[0].empty())
            out.pop_back();
        return out;
    }

private:
    CsvRecord record()
    {
        CsvRecord rec{m_line, {}};
        for (;;) {
            rec.fields.push_back(atQuote() ? quotedField() : plainField());
            if (m_pos == m_text.size())
                return rec;
            const char c = m_text[m_pos++];
            if (c == ',')
                continue;
            if (c == '\r' && (m_pos == m_text.size() || m_text[m_pos] != '\n'))
                fail(m_line, "a carriage return without a line feed; end lines with CR LF or LF");
            if (c == '\r')
                ++m_pos;
            ++m_line;
            return rec;
        }
    }

    bool atQuote() const { return m_pos < m_text.size() && m_text[m_pos] == '"'; }

    std::string plainField()
    {
        std::string field;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == ',' || c == '\r' || c == '\n')
                break;
            if (c == '"')
                fail(m_line, "a quote inside a field that does not start with one; put the field in "
                             "quotes and write each quote in it twice");
            field += c;
            ++m_pos;
        }
        return field;
    }

    std::string quotedField()
    {
        const int openedOn = m_line;
        std::string field;
        ++m_pos;
        for (;;) {
            if (m_pos == m_text.size())
                fail(openedOn, "a quoted field is not closed");
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (!atQuote())
                    break;
                ++m_pos;
            } else if (c == '\n') {
                ++m_line;
            }
            field += c;
        }
        if (m_pos < m_text.size() && std::string_view(",\r\n").find(m_text[m_pos]) == std::string_view::npos)
            fail(m_line, "text after the closing quote of a field; write a quote inside a quoted "
                         "field twice");
        return field;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (const auto bad = jet::firstInvalidUtf8(text)) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(*bad), '\n');
        fail(static_cast<int>(line), "the text is not UTF-8; save the file as CSV in UTF-8");
    }
    return Splitter(text).records();
}

} // namespace quiz::questions
