#include "jet/writer/RowEncoder.h"

#include "jet/Bytes.h"

#include <cstring>
#include <stdexcept>

namespace quiz::jet {

RowEncoder::RowEncoder(const Layout& layout, const OutputTable& schema)
    : m_layout(layout), m_columnCount(schema.columns.size()), m_slots(placeColumns(schema))
{
}

std::span<const std::uint8_t> RowEncoder::encode(std::span<const std::optional<std::string_view>> cells)
{
    if (cells.size() != m_columnCount)
        throw std::logic_error("RowEncoder: wrong number of cells");
    const std::size_t field = m_layout.rowFieldSize;

    m_row.assign(field + m_slots.fixedSize, 0);
    if (field == 1)
        m_row[0] = static_cast<std::uint8_t>(m_columnCount);
    else
        put16(m_row.data(), static_cast<std::uint32_t>(m_columnCount));

    // Variable values go in variable-index order, which is column order.
    m_offsets.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ColumnPlace& slot = m_slots.slots[i];
        const std::optional<std::string_view>& cell = cells[i];
        if (slot.fixed) {
            if (cell) {
                if (cell->size() > static_cast<std::size_t>(m_slots.fixedSize - slot.fixedOffset))
                    throw std::logic_error("RowEncoder: fixed value too long");
                std::memcpy(m_row.data() + field + slot.fixedOffset, cell->data(), cell->size());
            }
            continue;
        }
        m_offsets.push_back(m_row.size());
        if (cell)
            m_row.insert(m_row.end(), cell->begin(), cell->end());
    }
    m_offsets.push_back(m_row.size());

    if (m_slots.varCount > 0) {
        if (field == 1)
            appendJet3OffsetTable();
        else
            appendOffsetTable();
    }
    appendNullMask(cells);
    return m_row;
}

// eod, off[n-1] .. off[0], n: each two bytes.
void RowEncoder::appendOffsetTable()
{
    const std::size_t start = m_row.size();
    m_row.resize(start + 2 * (m_offsets.size() + 1));
    std::uint8_t* at = m_row.data() + start;
    for (std::size_t i = m_offsets.size(); i-- > 0; at += 2)
        put16(at, static_cast<std::uint32_t>(m_offsets[i]));
    put16(at, m_slots.varCount);
}

// One byte an offset, so each 256-byte boundary the values cross needs a jump entry: the index of
// the first offset at or past it. Readers count jump entries from the row's total length, so
// filler 0xFF entries (never matched by an index) make up any difference.
void RowEncoder::appendJet3OffsetTable()
{
    const std::size_t end = m_offsets.back();
    const std::size_t jumps = end / jet3JumpSpan;
    const std::size_t mask = nullMaskLength(m_columnCount);
    const std::size_t fixedPart = end + m_offsets.size() + jumps + 1 + mask;
    std::size_t fillers = 0;
    while ((fixedPart + fillers - 1) / jet3JumpSpan != jumps + fillers)
        ++fillers;

    for (std::size_t i = m_offsets.size(); i-- > 0;)
        m_row.push_back(static_cast<std::uint8_t>(m_offsets[i] & 0xFF));
    m_row.insert(m_row.end(), fillers, 0xFF);
    for (std::size_t k = jumps; k >= 1; --k) {
        std::size_t first = 0;
        while (m_offsets[first] < jet3JumpSpan * k)
            ++first;
        m_row.push_back(static_cast<std::uint8_t>(first));
    }
    m_row.push_back(static_cast<std::uint8_t>(m_slots.varCount));
}

void RowEncoder::appendNullMask(std::span<const std::optional<std::string_view>> cells)
{
    const std::size_t start = m_row.size();
    m_row.resize(start + nullMaskLength(m_columnCount), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i])
            setBit(m_row.data() + start, i);
    }
}

} // namespace quiz::jet
