#pragma once

#include "jet/Layout.h"
#include "jet/writer/OutputTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quiz::jet {

// Lays out one row of a table: fixed area, variable values, their offset table (Jet 3 with its
// 256-byte jump table), the null mask. Cells are the stored bytes, nullopt for NULL; a fixed
// column's cell holds exactly its length.
class RowEncoder {
public:
    RowEncoder(const Layout& layout, const OutputTable& schema);

    // The row's bytes, valid until the next call.
    std::span<const std::uint8_t> encode(std::span<const std::optional<std::string_view>> cells);

private:
    void appendOffsetTable();
    void appendJet3OffsetTable();
    void appendNullMask(std::span<const std::optional<std::string_view>> cells);

    const Layout& m_layout;
    std::size_t m_columnCount;
    SchemaSlots m_slots;
    std::vector<std::uint8_t> m_row;
    std::vector<std::size_t> m_offsets;   // each variable value's start, then the end of them all
};

} // namespace quiz::jet
