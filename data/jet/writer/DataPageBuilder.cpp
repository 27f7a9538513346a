/*
 * Lays out rows on a data page so that row bytes grow down from the end while the offset table
 * grows up after the header. The page is full when the two would meet, and the header's row count
 * and free space are updated with each row.
 */
#include "jet/writer/DataPageBuilder.h"

#include "jet/Bytes.h"

#include <cstring>

namespace quiz::jet {

DataPageBuilder::DataPageBuilder(const Layout& layout, std::span<std::uint8_t> page, std::uint32_t owner)
    : m_layout(layout), m_page(page), m_dataStart(page.size())
{
    m_page[0] = dataPageType;
    m_page[1] = pageSecondByte;
    put32(&m_page[Layout::dataOwner], owner);
    put16(&m_page[Layout::dataFreeSpace], static_cast<std::uint32_t>(m_page.size() - layout.dataRowOffsets));
    put16(&m_page[layout.dataRowCount], 0);
}

std::size_t DataPageBuilder::maxRowLength(const Layout& layout)
{
    // One offset entry is taken off because even a single row needs it.
    return layout.pageSize - layout.dataRowOffsets - Layout::dataRowOffsetSize;
}

std::optional<std::uint32_t> DataPageBuilder::add(std::span<const std::uint8_t> row)
{
    // The table's end with the new row's entry included. On an empty 4096-byte page with offsets
    // from 14, a 100-byte row goes to 3996, the table ends at 16 and 3980 bytes stay free.
    const std::size_t tableEnd = m_layout.dataRowOffsets + Layout::dataRowOffsetSize * (m_rows + 1);
    if (m_rows == maxRows || tableEnd + row.size() > m_dataStart)
        return std::nullopt;
    m_dataStart -= row.size();
    std::memcpy(&m_page[m_dataStart], row.data(), row.size());
    put16(&m_page[m_layout.dataRowOffsets + Layout::dataRowOffsetSize * m_rows],
          static_cast<std::uint32_t>(m_dataStart));
    ++m_rows;
    put16(&m_page[m_layout.dataRowCount], static_cast<std::uint32_t>(m_rows));
    put16(&m_page[Layout::dataFreeSpace], static_cast<std::uint32_t>(m_dataStart - tableEnd));
    return static_cast<std::uint32_t>(m_rows - 1);
}

} // namespace quiz::jet
