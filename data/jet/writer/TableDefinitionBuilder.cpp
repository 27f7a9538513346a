/*
 * Measures a table definition first and writes it second, so a definition that is too long is
 * rejected before the page is touched. The parts follow one another without gaps: header, column
 * entries, names, long-value map entries, terminator. Each part starts where the one before it
 * ended. The row count is written with the rest, so the rows must have been counted by then.
 */
#include "jet/writer/TableDefinitionBuilder.h"

#include "jet/Error.h"
#include "jet/Bytes.h"
#include "jet/writer/TextEncoder.h"

#include <cstring>
#include <stdexcept>

namespace quiz::jet {
namespace {

// The header fields and the column entries; names and the rest follow at the returned offset.
std::size_t writeColumnEntries(const Layout& layout, Version format, const OutputTable& schema,
                               std::uint8_t* page)
{
    // The same placement the row encoder computes, so the offsets and indexes recorded here match
    // the bytes in the rows.
    const SchemaSlots slots = placeColumns(schema);
    std::uint8_t* entry = page + layout.tdefColumnsStart;
    for (std::size_t number = 0; number < schema.columns.size(); ++number, entry += layout.columnEntrySize) {
        const OutputColumn& column = schema.columns[number];
        const ColumnPlace& slot = slots.slots[number];
        entry[Layout::columnType] = static_cast<std::uint8_t>(column.type);
        put16(entry + layout.columnNumber, static_cast<std::uint32_t>(number));
        // Written for fixed columns too, where it is the number of variable columns before this
        // one.
        put16(entry + layout.columnVarIndex, slot.varIndex);
        put16(entry + layout.columnNumberAgain, static_cast<std::uint32_t>(number));
        put16(entry + layout.columnSortOrder, generalSortOrder);
        // The constant takes two bytes in Jet 3, with a code page beside it, and four in Jet 4.
        if (format == Version::Jet3) {
            put16(entry + layout.columnFormatConstant, jet3ColumnConstant);
            put16(entry + layout.columnCodePage, windows1252CodePage);
        } else {
            put32(entry + layout.columnFormatConstant, jet4FormatConstant);
        }
        if (format == Version::Jet4 && column.compressible)
            entry[layout.columnCompression] = 0x01;
        entry[layout.columnFlags] = column.flags;
        put16(entry + layout.columnFixedOffset, slot.fixedOffset);
        put16(entry + layout.columnLength, column.length);
    }
    return static_cast<std::size_t>(entry - page);
}

} // namespace

void writeTableDefinition(const Layout& layout, Version format, const OutputTable& schema,
                          std::uint32_t rowCount, const TableMaps& maps, std::span<std::uint8_t> page)
{
    const std::size_t columnCount = schema.columns.size();
    std::size_t longValueColumns = 0;
    std::vector<std::string> names;
    // This sum has to match what is written below byte for byte, since it serves both as the fit
    // check and as the stored length. A part added to the output must be added here too.
    std::size_t length = layout.tdefColumnsStart + columnCount * layout.columnEntrySize + tdefTerminatorLength;
    for (const OutputColumn& column : schema.columns) {
        // Names are encoded once and kept, because their stored size, not their UTF-8 size, counts
        // towards the length.
        names.push_back(encodeText(column.name, format, false).bytes);
        length += layout.columnNameLengthSize + names.back().size();
        if (isLongValue(column.type)) {
            ++longValueColumns;
            length += longValueEntryLength;
        }
    }
    // A mismatch is a mistake in the calling code, hence logic_error; a definition that is too
    // long comes from the user's table and gets an Error they can act on.
    if (maps.longValuePages.size() != 2 * longValueColumns)
        throw std::logic_error("writeTableDefinition: a usage map pair for each Memo/OLE column");
    if (length > page.size())
        throw Error("the definition of table \"" + schema.name +
                        "\" does not fit in one page; use fewer columns or shorter column names");

    std::uint8_t* p = page.data();
    p[0] = tdefPageType;
    p[1] = pageSecondByte;
    if (format == Version::Jet3) {
        p[2] = 'V';
        p[3] = 'C';
    } else {
        put16(p + 2, static_cast<std::uint32_t>(page.size() - length - 8));
        put32(p + layout.tdefFormatConstant, jet4FormatConstant);
        p[layout.tdefAutonumberFlag] = schema.system ? 0 : 1;
    }
    put32(p + Layout::tdefLength, static_cast<std::uint32_t>(length));
    put32(p + layout.tdefRowCount, rowCount);
    p[layout.tdefTableType] = schema.system ? systemTableType : userTableType;
    const SchemaSlots slots = placeColumns(schema);
    // Columns are numbered 0 to n-1 without gaps, so the maximum and the current count are the
    // same.
    put16(p + layout.tdefMaxColumns, static_cast<std::uint32_t>(columnCount));
    put16(p + layout.tdefVarColumns, slots.varCount);
    put16(p + layout.tdefColumnCount, static_cast<std::uint32_t>(columnCount));
    put32(p + layout.tdefOwnedPagesMap, maps.ownedPages);
    put32(p + layout.tdefFreePagesMap, maps.freePages);

    std::size_t at = writeColumnEntries(layout, format, schema, p);
    for (const std::string& name : names) {
        // The prefix counts bytes, not characters: "Name" has a length of 4 in Jet 3 and 8 in Jet
        // 4, where names are stored as UTF-16.
        if (layout.columnNameLengthSize == 1)
            p[at] = static_cast<std::uint8_t>(name.size());
        else
            put16(p + at, static_cast<std::uint32_t>(name.size()));
        at += layout.columnNameLengthSize;
        std::memcpy(p + at, name.data(), name.size());
        at += name.size();
    }
    // Walks the map list two at a time while the columns go by: with Memo columns 2 and 5, column
    // 2 takes items 0 and 1, and column 5 takes 2 and 3.
    std::size_t pair = 0;
    for (std::size_t number = 0; number < columnCount; ++number) {
        if (!isLongValue(schema.columns[number].type))
            continue;
        // Ten bytes an entry: the column number in two, then the owned and free map addresses in
        // four each.
        put16(p + at, static_cast<std::uint32_t>(number));
        put32(p + at + 2, maps.longValuePages[pair++]);
        put32(p + at + 6, maps.longValuePages[pair++]);
        at += longValueEntryLength;
    }
    put16(p + at, tdefTerminator);
}

} // namespace quiz::jet
