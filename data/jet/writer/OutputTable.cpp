/*
 * Sorts column types into fixed and variable storage and gives each column its place in a row; the
 * row encoder and the table definition both use these places.
 */
#include "jet/writer/OutputTable.h"

namespace quiz::jet {

bool isFixedLength(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Binary:
    case ColumnType::Memo:
    case ColumnType::Ole:
        return false;
    default:
        return true;
    }
}

bool isLongValue(ColumnType type)
{
    return type == ColumnType::Memo || type == ColumnType::Ole;
}

SchemaSlots placeColumns(const OutputTable& schema)
{
    SchemaSlots result;
    for (const OutputColumn& column : schema.columns) {
        const bool fixed = isFixedLength(column.type);
        // Long, Text, Integer (4, variable, 2 bytes) gives offsets 0, 0, 4 and variable indexes 0,
        // 0, 1.
        result.slots.push_back({fixed, result.varCount, fixed ? result.fixedSize : std::uint16_t(0)});
        if (fixed)
            result.fixedSize = static_cast<std::uint16_t>(result.fixedSize + column.length);
        else
            ++result.varCount;
    }
    return result;
}

} // namespace quiz::jet
