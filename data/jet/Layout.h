#pragma once

#include <cstddef>
#include <cstdint>

namespace quiz::jet {

// Where Jet 3 and Jet 4 put each field; ACE files use the Jet 4 layout. One table shared by the
// reader and the writer, so the two cannot disagree on an offset.
struct Layout {
    std::size_t pageSize;

    // Page 0: the version byte, then an RC4-masked area of `headerMaskLength` bytes.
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
    std::size_t dataRowOffsets;   // 2 bytes a row

    // Row: the column count at its start and each var-column offset are this many bytes.
    std::size_t rowFieldSize;

    // Usage-map rows: 5 header bytes, then an inline bitmap or reference page numbers.
    std::size_t usageMapLength;

    // Fields only the writer fills; 0 where the format has no such field.
    std::size_t headerPasswordMask;         // Jet 4 keeps the password XOR the creation date here
    std::size_t headerPasswordMaskLength;
    std::size_t headerSortOrder;
    std::size_t headerCreationDate;         // double, days since 1899-12-30
    std::size_t tdefFormatConstant;         // Jet 4: 1625, as in every file Jet writes
    std::size_t tdefAutonumberFlag;
    std::size_t columnFormatConstant;       // Jet 3: 0x0001; Jet 4: 1625
    std::size_t columnNumberAgain;
    std::size_t columnSortOrder;
    std::size_t columnCodePage;
    std::size_t columnCompression;          // Jet 4: 1 = text may be stored one byte a character
};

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
    .usageMapLength = 5 + 128,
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
    .usageMapLength = 5 + 64,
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

// Row-offset flags in a data page's offset table.
constexpr std::uint16_t rowDeletedFlag = 0x8000;
constexpr std::uint16_t rowPointerFlag = 0x4000;
constexpr std::uint16_t rowOffsetMask = 0x1FFF;

// Page types (first byte of a page).
constexpr std::uint8_t dataPageType = 0x01;
constexpr std::uint8_t tdefPageType = 0x02;
constexpr std::uint8_t usageBitmapPageType = 0x05;

// The catalog's table definition always sits on page 2.
constexpr std::uint32_t catalogPage = 2;

} // namespace quiz::jet
