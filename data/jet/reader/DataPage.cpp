/*
 * Gives bounds-checked access to the rows of one data page. The constructor proves that the page
 * has the right type and that its row table fits, which slot relies on; row then checks the index
 * and the byte range it finds. rowAt does both steps for a caller that holds only an address.
 */
#include "jet/reader/DataPage.h"

#include <string>

namespace quiz::jet {

DataPage::DataPage(PageFile& file, std::uint32_t number)
    : m_file(&file), m_number(number), m_page(file.page(number))
{
    const Layout& layout = file.layout();
    const ByteView bytes(*m_page);
    if (bytes.u8(0) != dataPageType)
        file.damaged("page " + std::to_string(number) + " is not a data page");
    m_rowCount = bytes.u16(layout.dataRowCount);
    if (!bytes.holds(layout.dataRowOffsets, m_rowCount * Layout::dataRowOffsetSize))
        file.damaged("data page " + std::to_string(number) + " claims " + std::to_string(m_rowCount)
                     + " rows");
}

std::uint32_t DataPage::owner() const
{
    return ByteView(*m_page).u32(Layout::dataOwner);
}

std::uint16_t DataPage::slot(std::size_t index) const
{
    return ByteView(*m_page).u16(m_file->layout().dataRowOffsets + index * Layout::dataRowOffsetSize);
}

RowSlot DataPage::row(std::size_t index) const
{
    if (index >= m_rowCount)
        m_file->damaged("row " + std::to_string(index) + " of page " + std::to_string(m_number)
                        + " does not exist");
    const std::uint16_t entry = slot(index);
    const std::size_t start = entry & rowOffsetMask;
    // Rows fill the page from its end downwards. With 2048-byte pages and offsets 2000 and 1900,
    // row 0 is bytes 2000 to 2047 and row 1 is the 100 bytes before it. A deleted neighbour's
    // offset still marks the boundary.
    const std::size_t end = index == 0 ? m_page->size() : slot(index - 1) & rowOffsetMask;
    const std::size_t tableEnd = m_file->layout().dataRowOffsets + m_rowCount * Layout::dataRowOffsetSize;
    // A row may be empty but may not reach into the row table.
    if (start < tableEnd || end > m_page->size() || start > end)
        m_file->damaged("row " + std::to_string(index) + " of page " + std::to_string(m_number)
                        + " lies outside its page");
    // Passing m_page along keeps the bytes alive after this DataPage is gone.
    return {m_page, ByteView(*m_page).sub(start, end - start), (entry & rowDeletedFlag) != 0,
            (entry & rowPointerFlag) != 0};
}

RowSlot rowAt(PageFile& file, RowAddress address, std::string_view what)
{
    const DataPage page(file, address.page);
    // Tested before row() does, so that the error names `what`.
    if (address.row >= page.rowCount())
        file.damaged(std::string(what) + " points to missing row " + std::to_string(address.row)
                     + " of page " + std::to_string(address.page));
    return page.row(address.row);
}

} // namespace quiz::jet
