/*
 * Reads a table's definition from its chain of pages: readChain joins them into one buffer, and
 * readTableDefinition parses that buffer from front to back. Column entries have a fixed size but
 * the names after them do not, so a name's position is known only once the one before it has been
 * read. Sorting by column number comes last, because the names are stored in entry order. A read
 * past the end of the buffer surfaces as OutOfBounds and is reported as damage.
 */
#include "jet/reader/TableDefinition.h"

#include "jet/Bytes.h"
#include "jet/reader/TextDecoder.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace quiz::jet {
namespace {

// Jet's own limits (255 columns, 32 indexes) keep a definition to a few pages; more is damage.
constexpr std::size_t maxDefinitionPages = 64;

// The definition's pages joined into one buffer: the first page whole, then each continuation
// page without its header.
std::vector<std::uint8_t> readChain(PageFile& file, std::uint32_t first, const std::string& what)
{
    std::vector<std::uint8_t> bytes;
    std::set<std::uint32_t> seen;
    for (std::uint32_t number = first; number != 0;) {
        // A page number met twice means the chain would never reach the 0 that ends it.
        if (!seen.insert(number).second)
            file.damaged("the definition of " + what + " loops at page " + std::to_string(number));
        // Checked before the page is read, so a chain of 65 pages fails without loading the 65th.
        if (seen.size() > maxDefinitionPages)
            file.damaged("the definition of " + what + " runs over more than "
                         + std::to_string(maxDefinitionPages) + " pages");
        const auto page = file.page(number);
        const ByteView view(*page);
        if (view.u8(0) != tdefPageType)
            file.damaged("page " + std::to_string(number) + " is not part of the definition of "
                         + what);
        // The first page keeps its header because the layout's offsets count from the start of
        // that page.
        const std::size_t skip = bytes.empty() ? 0 : tdefContinuationHeader;
        bytes.insert(bytes.end(), page->begin() + static_cast<std::ptrdiff_t>(skip), page->end());
        number = view.u32(Layout::tdefNextPage);
    }
    return bytes;
}

} // namespace

TableDefinition readTableDefinition(PageFile& file, std::uint32_t page, std::string name)
{
    // Built before `name` is moved into the table, since the error messages still need it.
    const std::string what = "table '" + name + "'";
    const std::vector<std::uint8_t> buffer = readChain(file, page, what);
    const ByteView tdef(buffer);
    const Layout& layout = file.layout();

    TableDefinition table;
    table.name = std::move(name);
    table.page = page;
    try {
        const std::size_t columnCount = tdef.u16(layout.tdefColumnCount);
        const std::size_t realIndexes = tdef.u32(layout.tdefRealIndexes);
        table.ownedPagesMap = tdef.u32(layout.tdefOwnedPagesMap);
        table.varColumnCount = tdef.u16(layout.tdefVarColumns);

        // Offsets computed in 64 bits cannot wrap, so a huge count just fails the bounds check.
        const std::uint64_t entriesStart =
            layout.tdefColumnsStart + std::uint64_t{realIndexes} * layout.realIndexEntrySize;
        // The count comes from the file, so it is checked before two vectors are sized by it.
        if (!tdef.holds(entriesStart, columnCount * layout.columnEntrySize))
            file.damaged("the definition of " + what + " claims " + std::to_string(columnCount)
                         + " columns, more than it holds");

        std::vector<Column> columns(columnCount);
        std::vector<ColumnPlace> storage(columnCount);
        for (std::size_t i = 0; i < columnCount; ++i) {
            const ByteView entry = tdef.sub(entriesStart + i * layout.columnEntrySize, layout.columnEntrySize);
            columns[i].type = static_cast<ColumnType>(entry.u8(Layout::columnType));
            columns[i].number = entry.u16(layout.columnNumber);
            storage[i] = {(entry.u8(layout.columnFlags) & columnFixedFlag) != 0,
                          entry.u16(layout.columnVarIndex), entry.u16(layout.columnFixedOffset)};
        }
        std::size_t pos = entriesStart + columnCount * layout.columnEntrySize;
        for (auto& column : columns) {
            // The length counts bytes, not characters; pos has to advance by exactly that much or
            // the following names are misread.
            const std::size_t length = layout.columnNameLengthSize == 1 ? tdef.u8(pos) : tdef.u16(pos);
            pos += layout.columnNameLengthSize;
            column.name = decodeText(tdef.sub(pos, length), file.version());
            pos += length;
        }

        std::vector<std::size_t> order(columnCount);
        std::iota(order.begin(), order.end(), 0);
        // Sorting indexes rather than columns lets one order rearrange both vectors, so columns[i]
        // and storage[i] stay about the same column. Entries numbered 2, 0, 1 give the order 1, 2,
        // 0.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return columns[a].number < columns[b].number; });
        for (const std::size_t i : order) {
            table.columns.push_back(std::move(columns[i]));
            table.storage.push_back(storage[i]);
        }
    } catch (const OutOfBounds&) {
        file.damaged("the definition of " + what + " is cut short");
    }
    return table;
}

} // namespace quiz::jet
