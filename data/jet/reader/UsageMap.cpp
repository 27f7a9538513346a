/*
 * Walks the set bits of a usage map and returns them as page numbers. The constructor either takes
 * the bitmap from the map's row or collects the numbers of its bitmap pages. next() scans the
 * current bitmap and calls loadBitmapPage when it is used up; an inline map has no such pages, so
 * its walk ends there, while a reference map starts with an empty bitmap and loads its first one
 * that way.
 */
#include "jet/reader/UsageMap.h"

namespace quiz::jet {

UsageMap::UsageMap(PageFile& file, std::uint32_t pgRow, std::string what)
    : m_file(&file), m_what(std::move(what)),
      m_row(rowAt(file, RowAddress::of(pgRow), "the usage map of " + m_what))
{
    const ByteView row = m_row.bytes;
    if (row.size() < usageMapHeaderLength)
        file.damaged("the usage map of " + m_what + " is empty");
    const std::uint8_t type = row.u8(0);
    if (type == inlineUsageMap) {
        m_firstPage = row.u32(usageMapPagesOffset);
        m_bitmap = row.sub(usageMapHeaderLength, row.size() - usageMapHeaderLength);
    } else if (type == referenceUsageMap) {
        // Zero entries are kept, because an entry's position decides which pages its bitmap
        // covers.
        for (std::size_t pos = usageMapPagesOffset; pos + 4 <= row.size(); pos += 4)
            m_bitmapPages.push_back(row.u32(pos));
    } else {
        file.damaged("the usage map of " + m_what + " has unknown type " + std::to_string(type));
    }
}

bool UsageMap::loadBitmapPage()
{
    while (m_nextBitmapPage < m_bitmapPages.size()) {
        const std::size_t index = m_nextBitmapPage++;
        const std::uint32_t number = m_bitmapPages[index];
        if (number == 0)
            continue;
        // m_bitmap is a view into this page, so the member has to hold it while the bits are
        // scanned.
        m_bitmapPage = m_file->page(number);
        const ByteView page(*m_bitmapPage);
        if (page.u8(0) != usageBitmapPageType)
            m_file->damaged("page " + std::to_string(number) + " of the usage map of " + m_what
                            + " is not a bitmap page");
        m_bitmap = page.sub(usageBitmapPageHeaderLength, page.size() - usageBitmapPageHeaderLength);
        // With bitmaps of 4092 bytes, each covers 32736 pages, so entry 2 starts at page 65472
        // even when entry 1 is 0.
        m_firstPage = std::uint64_t{index} * m_bitmap.size() * 8;
        m_bit = 0;
        return true;
    }
    return false;
}

std::optional<std::uint32_t> UsageMap::next()
{
    for (;;) {
        const auto bits = m_bitmap.span();
        while (m_bit < bits.size() * 8) {
            const std::size_t byte = m_bit / 8;
            if (bits[byte] == 0) {
                m_bit = (byte + 1) * 8;
                continue;
            }
            const std::size_t bit = m_bit++;
            if (bitAt(m_bitmap, bit)) {
                // Added in 64 bits, so a sum beyond the last 32-bit page number is noticed instead
                // of wrapping.
                const std::uint64_t page = m_firstPage + bit;
                if (page > UINT32_MAX)
                    m_file->damaged("the usage map of " + m_what + " lists page " + std::to_string(page));
                return static_cast<std::uint32_t>(page);
            }
        }
        if (!loadBitmapPage())
            return std::nullopt;
    }
}

} // namespace quiz::jet
