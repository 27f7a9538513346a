/*
 * Checks a table's shape once, on construction, then encodes its rows one by one against the
 * resulting schema. The schema keeps the columns in the shape's order, so one index serves the
 * shape, the schema, the texts and the cells. Encoding faults carry no position, so they are
 * caught here and thrown again with the table, column or row named. Each row reuses the same
 * buffers: the texts own the bytes and the cells only view them.
 */
#include "jet/writer/UserTableEncoder.h"

#include "jet/Error.h"
#include "jet/Layout.h"
#include "jet/Utf8.h"

#include <algorithm>
#include <set>

namespace quiz::jet {
namespace {

constexpr std::size_t maxNameLength = 64;
constexpr std::size_t maxColumns = 255;

std::string formatName(Version format)
{
    return format == Version::Jet3 ? "Access 97 (Jet 3)" : "Access 2000 (Jet 4)";
}

std::string faultText(const TextFault& fault, Version format)
{
    if (fault.kind == TextFault::Kind::NotUtf8)
        return "the text is not valid UTF-8";
    return "the character " + codePointName(fault.codePoint) + " has no Windows-1252 byte, so an " +
           formatName(format) + " file cannot hold it; write the file as Access 2000 (Jet 4) instead";
}

// Jet refuses these in table and column names.
void checkName(const std::string& name, const std::string& what, Version format)
{
    if (name.empty())
        throw Error(what + " has no name");
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 character would be
    // negative there and pass for control characters.
    if (name.front() == ' ' || name.find_first_of(".!`[]") != std::string::npos ||
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        throw Error(what + " \"" + name + "\": a name cannot start with a space or hold . ! ` [ ] "
                        "or control characters");
    try {
        // Encoded only to be measured and to find characters the format lacks; the bytes are
        // dropped. The limit counts stored units, so in Jet 4 a character outside the BMP takes
        // two of the 64.
        const EncodedText encoded = encodeText(name, format, false);
        if (encoded.length > maxNameLength)
            throw Error(what + " \"" + name + "\": a name has at most " + std::to_string(maxNameLength) +
                            " characters");
    } catch (const TextFault& fault) {
        throw Error(what + " \"" + name + "\": " + faultText(fault, format));
    }
}

// Folds ASCII letters only and leaves other bytes alone, so "Name" and "NAME" collide but "É" and
// "é" do not. The result serves comparison; the schema keeps the caller's spelling.
std::string folded(const std::string& name)
{
    std::string out = name;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

OutputTable schemaOf(const TableShape& content, Version format)
{
    checkName(content.name, "the table", format);
    if (folded(content.name) == folded(std::string(catalogTableName)))
        throw Error("the table \"" + content.name + "\": the name belongs to the system catalog");
    if (content.columns.empty() || content.columns.size() > maxColumns)
        throw Error("the table \"" + content.name + "\" needs 1 to " + std::to_string(maxColumns) +
                        " columns, not " + std::to_string(content.columns.size()));

    OutputTable schema{content.name, false, {}};
    std::set<std::string> seen;
    for (const TextColumn& column : content.columns) {
        checkName(column.name, "the column", format);
        if (!seen.insert(folded(column.name)).second)
            throw Error("the column name \"" + column.name + "\" is used twice");
        // The lower bound is tested first, so a negative width never reaches the unsigned cast.
        if (column.width < 1 || static_cast<std::size_t>(column.width) > maxTextWidth)
            throw Error("the column \"" + column.name + "\" has width " + std::to_string(column.width) +
                            "; a text column holds 1 to " + std::to_string(maxTextWidth) + " characters");
        const int bytesPerCharacter = format == Version::Jet3 ? 1 : 2;
        // The stored width is in bytes: a width of 50 becomes 50 in Jet 3 and 100 in Jet 4.
        schema.columns.push_back({column.name, ColumnType::Text,
                                  static_cast<std::uint16_t>(column.width * bytesPerCharacter),
                                  columnNullableFlag, format == Version::Jet4});
    }
    return schema;
}

} // namespace

// The schema is built from m_shape, because the parameter has been moved from by then; this relies
// on m_shape being declared before the members that read it. The two buffers get their final size
// here, one element a column.
UserTableEncoder::UserTableEncoder(TableShape shape, Version format)
    : m_shape(std::move(shape)), m_format(format), m_schema(schemaOf(m_shape, format)),
      m_texts(m_shape.columns.size()), m_cells(m_shape.columns.size())
{
}

std::span<const std::optional<std::string_view>> UserTableEncoder::storedRow(const TextRow& row, std::size_t index)
{
    const auto rowName = [index] { return "row " + std::to_string(index + 1); };
    if (row.size() != m_shape.columns.size())
        throw Error(rowName() + " has " + std::to_string(row.size()) + " values; the table has " +
                        std::to_string(m_shape.columns.size()) + " columns");
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) {
            // A null leaves the cell without a value, unlike an empty text, which gives a cell
            // holding an empty view. The old bytes in m_texts stay but are no longer viewed.
            m_cells[i].reset();
            continue;
        }
        const TextColumn& column = m_shape.columns[i];
        const auto where = [&] { return rowName() + ", column \"" + column.name + "\": "; };
        try {
            m_texts[i] = encodeText(*row[i], m_format, m_schema.columns[i].compressible);
        } catch (const TextFault& fault) {
            // The exception carries row and column counted from 0, while the message counts rows
            // from 1: index 0 reads "row 1".
            if (fault.kind == TextFault::Kind::NotInCodePage)
                throw UnstorableCharacter(where() + faultText(fault, m_format), index, i, fault.codePoint);
            throw Error(where() + faultText(fault, m_format));
        }
        if (m_texts[i].length > static_cast<std::size_t>(column.width))
            throw Error(where() + "the text is " + std::to_string(m_texts[i].length) +
                            " characters long; the column holds at most " + std::to_string(column.width));
        // Views the string inside m_texts, so it must be set after the encoding has replaced that
        // string. Resizing m_texts would leave such views dangling.
        m_cells[i] = m_texts[i].bytes;
    }
    return m_cells;
}

} // namespace quiz::jet
