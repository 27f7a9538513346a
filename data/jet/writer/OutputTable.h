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

bool isFixedLength(ColumnType type);
bool isLongValue(ColumnType type);   // Memo and OLE: kept apart, with usage maps of their own

struct SchemaSlots {
    std::vector<ColumnPlace> slots;
    std::uint16_t fixedSize = 0;
    std::uint16_t varCount = 0;
};

SchemaSlots placeColumns(const OutputTable& schema);

} // namespace quiz::jet
