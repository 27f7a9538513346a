#pragma once

#include "jet/Layout.h"
#include "jet/Format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quiz::jet {

// A column as the writer lays it out; its position in OutputTable::columns is its column number.
struct OutputColumn {
    std::string name;
    ColumnType type;
    std::uint16_t length;        // bytes: the fixed size, the most a Text/Binary holds, 0 for Memo/OLE
    std::uint8_t flags;
    bool compressible = false;   // Jet 4 Text that may be stored one byte a character
};

struct OutputTable {
    std::string name;
    bool system = false;
    std::vector<OutputColumn> columns;
};

// Where a column's value sits in a row: in the fixed area at `fixedOffset`, or the `varIndex`th
// variable-length value. `varIndex` of a fixed column counts the variable columns before it.
struct ColumnSlot {
    bool fixed;
    std::uint16_t varIndex;
    std::uint16_t fixedOffset;
};

bool isFixedLength(ColumnType type);
bool isLongValue(ColumnType type);   // Memo and OLE: kept apart, with usage maps of their own

struct SchemaSlots {
    std::vector<ColumnSlot> slots;
    std::uint16_t fixedSize = 0;
    std::uint16_t varCount = 0;
};

SchemaSlots placeColumns(const OutputTable& schema);

} // namespace quiz::jet
