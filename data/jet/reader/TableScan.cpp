/*
 * Hands out a table's decoded rows, one per call to next(), which holds one data page at a time
 * and asks the usage map for another when its rows run out. A slot that is not deleted goes
 * through followPointer and then to decodeRow. Pages and pointer targets must name the table's
 * definition page as their owner, so that a damaged map or pointer does not bring in another
 * table's rows.
 */
#include "jet/reader/TableScan.h"

#include "jet/reader/RowDecoder.h"

namespace quiz::jet {
namespace {

// Jet points a moved row straight at its copy; a few hops allow for a copy moved again.
constexpr int maxPointerHops = 4;

std::string rowName(std::uint32_t page, std::size_t row)
{
    return "row " + std::to_string(row) + " of page " + std::to_string(page);
}

} // namespace

// m_pages is built from the other two members, so they must be declared before it, and neither
// pointer may be null.
TableScan::TableScan(std::shared_ptr<PageFile> file, std::shared_ptr<const TableDefinition> table)
    : m_file(std::move(file)), m_table(std::move(table)),
      m_pages(*m_file, m_table->ownedPagesMap, "table '" + m_table->name + "'")
{
}

bool TableScan::nextPage()
{
    const auto number = m_pages.next();
    if (!number)
        return false;
    m_page.emplace(*m_file, *number);
    if (m_page->owner() != m_table->page)
        m_file->damaged("page " + std::to_string(*number) + " of table '" + m_table->name
                        + "' belongs to another table");
    m_row = 0;
    return true;
}

RowSlot TableScan::followPointer(RowSlot slot, const std::string& where)
{
    for (int hop = 0; slot.pointer; ++hop) {
        // The test comes before the read, so four pointers may be followed and a fifth is an
        // error; this also ends a cycle.
        if (hop == maxPointerHops)
            m_file->damaged(where + " of table '" + m_table->name + "' leads through too many pointers");
        if (slot.bytes.size() < 4)
            m_file->damaged(where + " of table '" + m_table->name + "' holds a broken pointer");
        const RowAddress target = RowAddress::of(slot.bytes.u32(0));
        const DataPage page(*m_file, target.page);
        if (page.owner() != m_table->page || target.row >= page.rowCount())
            m_file->damaged(where + " of table '" + m_table->name + "' points outside the table");
        slot = page.row(target.row);
    }
    return slot;
}

std::optional<std::vector<Value>> TableScan::next()
{
    for (;;) {
        if (!m_page || m_row >= m_page->rowCount()) {
            m_page.reset();
            if (!nextPage())
                return std::nullopt;
            continue;
        }
        // Advanced before decoding, so a row that throws is not tried again by the next call.
        const std::size_t index = m_row++;
        // A deleted slot may also be the overflow copy of a live row; that is read via its pointer.
        if (m_page->isDeleted(index))
            continue;
        // Errors name the slot where the walk found the row, not the place of its moved copy.
        const std::string where = rowName(m_page->number(), index);
        const RowSlot slot = followPointer(m_page->row(index), where);
        return decodeRow(*m_file, *m_table, slot.bytes, where);
    }
}

} // namespace quiz::jet
