/*
 * Turns CSV records into question rows. The constructor reads the header and works out which field
 * feeds each table column; next() then takes a record from nextRecord(), and rowOf() checks it and
 * puts its fields in table order. nextRecord() has to look ahead past empty records, since only a
 * later record with text shows that they are part of the data.
 */
#include "QuestionCsv.h"

#include "jet/Utf8.h"
#include "jet/reader/Names.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace quiz::questions {
namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A, B, ..., Z, AA, AB: how a spreadsheet labels its columns.
std::string spreadsheetColumn(std::size_t position)
{
    std::string label;
    // There is no zero digit, hence n - 1. Position 27 starts with n = 28: 27 % 26 = 1 gives B,
    // then n = 27 / 26 = 1 gives A in front, so "AB".
    for (std::size_t n = position + 1; n > 0; n = (n - 1) / 26)
        label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
    return label;
}

std::string nameList()
{
    constexpr std::size_t count = questionColumnNames.size();
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += (i == 0 ? "" : i + 1 == count ? " and " : ", ") + std::string(questionColumnNames[i]);
    return out;
}

} // namespace

QuestionCsvReader::QuestionCsvReader(std::streambuf& in) : m_csv(in)
{
    readHeader();
}

void QuestionCsvReader::readHeader()
{
    const std::string needed = "; the first line names the columns " + nameList() + ", in any order";
    const auto header = m_csv.next();
    if (!header)
        throw CsvError(1, 0, "the file is empty" + needed);
    for (const std::string& field : header->fields)
        m_names.emplace_back(trimmed(field));
    while (!m_names.empty() && m_names.back().empty())   // a spreadsheet's unused columns
        m_names.pop_back();
    // Taken after the unnamed columns are dropped: "Question,A,B,C,D,Answer,," has eight fields
    // but a width of 6.
    m_width = m_names.size();

    // Optional, so that field 0 differs from a name not met yet; a filled slot also reveals a name
    // given twice.
    std::array<std::optional<std::size_t>, questionColumnNames.size()> found;
    for (std::size_t field = 0; field < m_width; ++field) {
        const std::string where = "column " + spreadsheetColumn(field) + " of the header";
        if (m_names[field].empty())
            throw CsvError(header->line, 0, where + " has no name" + needed);
        const auto known = std::ranges::find_if(
            questionColumnNames, [&](std::string_view name) { return jet::sameName(name, m_names[field]); });
        // Trimming removed tabs at the ends, so one left inside a name suggests a file separated
        // by tabs, and the message adds the hint.
        if (known == questionColumnNames.end())
            throw CsvError(header->line, 0,
                           where + " is \"" + m_names[field] + "\", which is none of " + nameList() +
                               (m_names[field].find('\t') != std::string::npos
                                    ? "; " + std::string(notTabsHint)
                                    : ""));
        auto& slot = found[static_cast<std::size_t>(known - questionColumnNames.begin())];
        if (slot)
            throw CsvError(header->line, 0, "the header names " + std::string(*known) + " twice, in columns " +
                                                spreadsheetColumn(*slot) + " and " + spreadsheetColumn(field));
        slot = field;
    }
    // Each field up to m_width is now a known name used once, so only missing names are left to
    // find.
    for (std::size_t column = 0; column < found.size(); ++column) {
        if (!found[column])
            throw CsvError(header->line, 0,
                           "the header has no column " + std::string(questionColumnNames[column]) + needed);
        m_positions[column] = *found[column];
    }
}

std::optional<QuestionRow> QuestionCsvReader::next()
{
    const auto record = nextRecord();
    if (!record)
        return std::nullopt;
    return rowOf(*record);
}

std::optional<CsvRecord> QuestionCsvReader::nextRecord()
{
    if (m_emptyRowsGiven < m_emptyRows.size()) {
        const auto [line, fields] = m_emptyRows[m_emptyRowsGiven++];
        return CsvRecord{line, std::vector<std::string>(fields)};
    }
    m_emptyRows.clear();
    m_emptyRowsGiven = 0;
    // The exchange empties m_after, so the row is given out once.
    if (m_after)
        return std::exchange(m_after, std::nullopt);
    for (;;) {
        auto record = m_csv.next();
        if (!record)
            return std::nullopt;   // what is held back was the end's leftovers
        if (!std::ranges::all_of(record->fields, &std::string::empty)) {
            if (m_emptyRows.empty())
                return record;
            m_after = std::move(record);
            return nextRecord();
        }
        // Only the line and field count are kept, so a long run of empty rows takes little memory.
        m_emptyRows.emplace_back(record->line, record->fields.size());
    }
}

QuestionRow QuestionCsvReader::rowOf(const CsvRecord& record) const
{
    const auto& fields = record.fields;
    // Searching from the back finds the last field with text; used is the number of fields up to
    // it, 0 when all are empty. With a width of 6, a row of eight fields passes if the last two
    // are empty, and a row of five is refused even if the missing field would be empty.
    const auto filled = std::ranges::find_if(fields.rbegin(), fields.rend(), [](const std::string& f) { return !f.empty(); });
    const auto used = static_cast<std::size_t>(fields.rend() - filled);
    if (fields.size() < m_width || used > m_width)
        throw CsvError(record.line, 0, std::to_string(fields.size()) + " fields, but the header names " +
                                           std::to_string(m_width) + " columns");
    for (std::size_t column = 0; column < m_positions.size(); ++column) {
        const std::string& text = fields[m_positions[column]];
        if (text.size() <= maxTextLength)   // no text has more UTF-16 units than bytes
            continue;
        // Only a text with more bytes than the limit is measured exactly: 200 letters "é" are 400
        // bytes but 200 units.
        const std::size_t length = jet::utf16Length(text);
        if (length > maxTextLength)
            throw CsvError(record.line, 0, "the text in " + columnName(column) + " has " + std::to_string(length) +
                                               " characters; a column holds at most " + std::to_string(maxTextLength));
    }
    QuestionRow row{record.line, {}, std::nullopt};
    for (std::size_t column = 0; column < row.texts.size(); ++column)
        row.texts[column] = fields[m_positions[column]];
    // An empty field leaves the letter unset instead of storing an empty text.
    if (const std::string& letter = fields[m_positions[letterPosition]]; !letter.empty())
        row.letter = letter;
    return row;
}

std::string QuestionCsvReader::columnName(std::size_t tableColumn) const
{
    // Goes from the table's order back to the file's: when Answer is the header's first name,
    // table column 5 gives "column A (Answer)".
    const std::size_t field = m_positions[tableColumn];
    return "column " + spreadsheetColumn(field) + " (" + m_names[field] + ")";
}

std::vector<QuestionRow> readQuestionCsv(std::string_view text)
{
    // Declared before the reader, which takes its input from this buffer until the last row.
    std::stringbuf buffer{std::string(text), std::ios::in};
    QuestionCsvReader reader(buffer);
    std::vector<QuestionRow> rows;
    while (auto row = reader.next())
        rows.push_back(std::move(*row));
    return rows;
}

} // namespace quiz::questions
