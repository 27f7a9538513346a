#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quiz::jet {

// Where Jet 3 and Jet 4 put each field; ACE files use the Jet 4 layout. One table shared by the
// reader and the writer, so the two cannot disagree on an offset.
struct Layout {
    std::size_t pageSize;

    // Page 0: the signature, the version byte, then an RC4-masked area of `headerMaskLength` bytes.
    static constexpr std::size_t signatureOffset = 4;
    static constexpr std::size_t versionOffset = 0x14;
    static constexpr std::size_t headerMaskOffset = 0x18;
    std::size_t headerMaskLength;
    static constexpr std::size_t codePageOffset = 0x3C;
    static constexpr std::size_t databaseKeyOffset = 0x3E;

    // Table definition (TDEF) page.
    static constexpr std::size_t tdefNextPage = 4;
    static constexpr std::size_t tdefLength = 8;
    std::size_t tdefRowCount;
    std::size_t tdefTableType;
    std::size_t tdefMaxColumns;
    std::size_t tdefVarColumns;
    std::size_t tdefColumnCount;
    std::size_t tdefLogicalIndexes;
    std::size_t tdefRealIndexes;
    std::size_t tdefOwnedPagesMap;
    std::size_t tdefFreePagesMap;
    std::size_t tdefColumnsStart;
    std::size_t realIndexEntrySize;   // skipped before the column entries

    // One column entry of a TDEF, and the offsets inside it.
    std::size_t columnEntrySize;
    static constexpr std::size_t columnType = 0;
    std::size_t columnNumber;
    std::size_t columnVarIndex;
    std::size_t columnFlags;
    std::size_t columnFixedOffset;
    std::size_t columnLength;
    std::size_t columnNameLengthSize;   // 1 byte of CP1252 length (Jet 3), 2 bytes of UTF-16 (Jet 4)

    // Data page.
    static constexpr std::size_t dataFreeSpace = 2;
    static constexpr std::size_t dataOwner = 4;
    std::size_t dataRowCount;
    std::size_t dataRowOffsets;   // dataRowOffsetSize bytes a row
    static constexpr std::size_t dataRowOffsetSize = 2;

    // Row: the column count at its start and each var-column offset are this many bytes.
    std::size_t rowFieldSize;

    // Usage-map rows: the header, then an inline bitmap or reference page numbers.
    std::size_t usageMapLength;

    // Fields only the writer fills; 0 where the format has no such field.
    std::size_t headerPasswordMask;         // Jet 4 keeps the password XOR the creation date here
    std::size_t headerPasswordMaskLength;
    std::size_t headerSortOrder;
    std::size_t headerCreationDate;         // double, days since 1899-12-30
    std::size_t tdefFormatConstant;         // Jet 4: jet4FormatConstant, as in every file Jet writes
    std::size_t tdefAutonumberFlag;
    std::size_t columnFormatConstant;       // jet3ColumnConstant or jet4FormatConstant
    std::size_t columnNumberAgain;
    std::size_t columnSortOrder;
    std::size_t columnCodePage;
    std::size_t columnCompression;          // Jet 4: 1 = text may be stored one byte a character
};

// Values the format fixes, shared by the reader and the writer like the offsets above.

// Page 0 opens with these bytes, then one of the signatures (16 bytes with the closing zero).
constexpr std::array<std::uint8_t, 4> pageZeroStart = {0x00, 0x01, 0x00, 0x00};
constexpr std::string_view jetSignature{"Standard Jet DB\0", 16};
constexpr std::string_view aceSignature{"Standard ACE DB\0", 16};
constexpr std::uint8_t jet3VersionByte = 0x00;
constexpr std::uint8_t jet4VersionByte = 0x01;   // higher bytes are ACE versions, laid out as Jet 4

// The general sort order, and the Windows-1252 code page of Jet 3 text.
constexpr std::uint16_t generalSortOrder = 0x0409;
constexpr std::uint16_t windows1252CodePage = 1252;

// A date is a double counting days from 1899-12-30, local time.
constexpr std::int64_t unixEpochDay = 25569;   // 1970-01-01
constexpr std::int64_t secondsPerDay = 86400;

// Jet 4 text that opens with the marker is "compressed": one byte a character, each switch byte
// turning to UTF-16LE and back (TextDecoder.h).
constexpr std::array<std::uint8_t, 2> compressedTextMarker = {0xFF, 0xFE};
constexpr std::uint8_t compressedTextSwitch = 0x00;

// Table definitions. Jet 4 writes the same constant into the header and each column entry; after
// the column names come a long-value entry for each Memo/OLE column (column number, then the pg_rows
// of its owned and free page maps) and a terminator.
constexpr std::uint8_t userTableType = 0x4E;
constexpr std::uint8_t systemTableType = 0x53;
constexpr std::uint32_t jet4FormatConstant = 1625;
constexpr std::uint16_t jet3ColumnConstant = 0x0001;
constexpr std::size_t longValueEntryLength = 10;
constexpr std::uint16_t tdefTerminator = 0xFFFF;
constexpr std::size_t tdefTerminatorLength = 2;
constexpr std::size_t tdefContinuationHeader = 8;   // skipped when a definition runs onto more pages

// Column flags of a TDEF column entry.
constexpr std::uint8_t columnFixedFlag = 0x01;
constexpr std::uint8_t columnNullableFlag = 0x02;

// Row-offset flags in a data page's offset table.
constexpr std::uint16_t rowDeletedFlag = 0x8000;
constexpr std::uint16_t rowPointerFlag = 0x4000;
constexpr std::uint16_t rowOffsetMask = 0x1FFF;

// A row ends with its null mask: one bit a column, least significant bit first.
constexpr std::size_t nullMaskLength(std::size_t columns)
{
    return (columns + 7) / 8;
}

// Jet 3 row offsets are one byte, so its var-offset table has a jump entry per 256 bytes of row.
constexpr std::size_t jet3JumpSpan = 256;

// A `pg_row` address: the row's page in the high 24 bits, its index in the low 8.
struct RowAddress {
    std::uint32_t page;
    std::uint8_t row;
    static constexpr RowAddress of(std::uint32_t pgRow)
    {
        return {pgRow >> 8, static_cast<std::uint8_t>(pgRow & 0xFF)};
    }
};

constexpr std::uint32_t pageRow(std::uint32_t page, std::uint32_t row)
{
    return (page << 8) | row;
}

// A Memo/OLE field in a row: length and flags, the pg_row of its first LVAL row, 4 unused bytes.
// An inline value follows the field; each row of an LVAL chain starts with the next row's pg_row.
constexpr std::size_t longValueFieldLength = 12;
constexpr std::size_t longValueFirstRowOffset = 4;
constexpr std::uint32_t longValueInlineFlag = 0x80000000;
constexpr std::uint32_t longValueSingleRowFlag = 0x40000000;
constexpr std::uint32_t longValueLengthMask = 0x3FFFFFFF;
constexpr std::size_t longValueLinkLength = 4;

// Page types (first byte of a page).
constexpr std::uint8_t dataPageType = 0x01;
constexpr std::uint8_t tdefPageType = 0x02;
constexpr std::uint8_t usageBitmapPageType = 0x05;
// Byte 1 of data, TDEF and bitmap pages, as Jet writes it.
constexpr std::uint8_t pageSecondByte = 0x01;

// The catalog's table definition always sits on page 2.
constexpr std::uint32_t catalogPage = 2;
constexpr std::string_view catalogTableName = "MSysObjects";

// Catalog (MSysObjects) rows: the Type of each kind of entry (readers look at its low 7 bits), the
// part of a table's Id that is its TDEF page, and the Flags bit of Jet's own objects.
enum CatalogObjectType : std::int16_t { tableObject = 1, databaseObject = 2, folderObject = 3 };
constexpr std::int16_t catalogTypeMask = 0x7F;
constexpr std::uint32_t catalogIdPageMask = 0x00FFFFFF;
constexpr std::uint32_t systemObjectFlag = 0x80000000;

// Usage-map rows. Byte 0 is the type. An inline map then holds the page its bitmap starts at and
// the bitmap; a reference map holds the numbers of its bitmap pages, 4 bytes each.
constexpr std::uint8_t inlineUsageMap = 0;
constexpr std::uint8_t referenceUsageMap = 1;
constexpr std::size_t usageMapPagesOffset = 1;     // the inline map's first page, or the first bitmap page
constexpr std::size_t usageMapHeaderLength = 5;    // where an inline map's bitmap starts
constexpr std::size_t usageBitmapPageHeaderLength = 4;

constexpr Layout jet3Layout{
    .pageSize = 2048,
    .headerMaskLength = 126,
    .tdefRowCount = 12,
    .tdefTableType = 20,
    .tdefMaxColumns = 21,
    .tdefVarColumns = 23,
    .tdefColumnCount = 25,
    .tdefLogicalIndexes = 27,
    .tdefRealIndexes = 31,
    .tdefOwnedPagesMap = 35,
    .tdefFreePagesMap = 39,
    .tdefColumnsStart = 43,
    .realIndexEntrySize = 8,
    .columnEntrySize = 18,
    .columnNumber = 1,
    .columnVarIndex = 3,
    .columnFlags = 13,
    .columnFixedOffset = 14,
    .columnLength = 16,
    .columnNameLengthSize = 1,
    .dataRowCount = 8,
    .dataRowOffsets = 10,
    .rowFieldSize = 1,
    .usageMapLength = usageMapHeaderLength + 128,
    .headerPasswordMask = 0x42,
    .headerPasswordMaskLength = 20,
    .headerSortOrder = 0x3A,
    .headerCreationDate = 0,
    .tdefFormatConstant = 0,
    .tdefAutonumberFlag = 0,
    .columnFormatConstant = 7,
    .columnNumberAgain = 5,
    .columnSortOrder = 9,
    .columnCodePage = 11,
    .columnCompression = 0,
};

constexpr Layout jet4Layout{
    .pageSize = 4096,
    .headerMaskLength = 128,
    .tdefRowCount = 16,
    .tdefTableType = 40,
    .tdefMaxColumns = 41,
    .tdefVarColumns = 43,
    .tdefColumnCount = 45,
    .tdefLogicalIndexes = 47,
    .tdefRealIndexes = 51,
    .tdefOwnedPagesMap = 55,
    .tdefFreePagesMap = 59,
    .tdefColumnsStart = 63,
    .realIndexEntrySize = 12,
    .columnEntrySize = 25,
    .columnNumber = 5,
    .columnVarIndex = 7,
    .columnFlags = 15,
    .columnFixedOffset = 21,
    .columnLength = 23,
    .columnNameLengthSize = 2,
    .dataRowCount = 12,
    .dataRowOffsets = 14,
    .rowFieldSize = 2,
    .usageMapLength = usageMapHeaderLength + 64,
    .headerPasswordMask = 0x42,
    .headerPasswordMaskLength = 40,
    .headerSortOrder = 0x6E,
    .headerCreationDate = 0x72,
    .tdefFormatConstant = 12,
    .tdefAutonumberFlag = 24,
    .columnFormatConstant = 1,
    .columnNumberAgain = 9,
    .columnSortOrder = 11,
    .columnCodePage = 0,
    .columnCompression = 16,
};

} // namespace quiz::jet
