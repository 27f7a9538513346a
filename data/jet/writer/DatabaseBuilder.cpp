/*
 * Writes a whole database holding one user table. buildDatabase first reserves the pages whose
 * contents depend on what comes later, then appends data pages while it pulls rows from the
 * source, and at last fills the reserved pages with usage maps, catalog rows, table definitions
 * and the header. The maps need the final page ranges, and the definitions need the maps'
 * addresses and the row counts, so these steps cannot change places.
 */
#include "jet/writer/DatabaseBuilder.h"

#include "jet/Error.h"
#include "jet/writer/DataPageBuilder.h"
#include "jet/writer/HeaderPageWriter.h"
#include "jet/Layout.h"
#include "jet/writer/PageImageBuilder.h"
#include "jet/writer/RowEncoder.h"
#include "jet/writer/SystemCatalogBuilder.h"
#include "jet/writer/TableDefinitionBuilder.h"
#include "jet/writer/UsageMapBuilder.h"
#include "jet/writer/UserTableEncoder.h"

#include <algorithm>
#include <stdexcept>

namespace quiz::jet {
namespace {

constexpr std::uint32_t globalMapPage = 1;

std::size_t longValueColumns(const OutputTable& schema)
{
    return static_cast<std::size_t>(std::count_if(schema.columns.begin(), schema.columns.end(),
                                                  [](const OutputColumn& c) { return isLongValue(c.type); }));
}

// A map row costs its own length plus one offset entry; the cap keeps the row index within a
// pg_row's single byte.
std::size_t mapsPerPage(const Layout& layout)
{
    const std::size_t fit =
        (layout.pageSize - layout.dataRowOffsets) / (layout.usageMapLength + Layout::dataRowOffsetSize);
    return std::min(fit, DataPageBuilder::maxRows);
}

// For rows that were meant to fit, so a full page is a mistake in the program and not in the
// input, hence logic_error and not Error.
std::uint32_t addOrFail(DataPageBuilder& page, std::span<const std::uint8_t> row)
{
    const auto index = page.add(row);
    if (!index)
        throw std::logic_error("buildDatabase: a reserved page overflowed");
    return *index;
}

// Usage-map rows stored in order on consecutive usage-map pages from `firstPage`; returns their pg_rows.
std::vector<std::uint32_t> storeMapRows(const Layout& layout, PageImageBuilder& image, std::uint32_t firstPage,
                                        const std::vector<std::vector<std::uint8_t>>& rows)
{
    std::vector<std::uint32_t> addresses;
    const std::size_t perPage = mapsPerPage(layout);
    for (std::size_t start = 0; start < rows.size(); start += perPage) {
        // With 10 maps to a page, rows 10 to 19 go on firstPage + 1.
        const auto pageNumber = static_cast<std::uint32_t>(firstPage + start / perPage);
        DataPageBuilder page(layout, image.page(pageNumber), 0);
        for (std::size_t i = start; i < std::min(rows.size(), start + perPage); ++i)
            addresses.push_back(pageRow(pageNumber, addOrFail(page, rows[i])));
    }
    return addresses;
}

struct StoredRows {
    PageRange pages;
    std::size_t count = 0;
};

// Appends data pages holding every row `rows` hands over, in order.
StoredRows storeUserRows(const Layout& layout, PageImageBuilder& image, UserTableEncoder& table, const RowSource& rows,
                         std::uint32_t owner)
{
    RowEncoder encoder(layout, table.schema());
    const std::size_t maxRow = DataPageBuilder::maxRowLength(layout);
    // Starts as an empty range at the next page to be appended, and stays empty if there are no
    // rows. Nothing else appends pages during the loop, so the range has no gaps.
    StoredRows stored{{image.pageCount(), image.pageCount()}, 0};
    std::optional<DataPageBuilder> page;
    for (const TextRow* next = rows(); next; next = rows(), ++stored.count) {
        const std::span<const std::uint8_t> row = encoder.encode(table.storedRow(*next, stored.count));
        // Checked first, so that a row refused by one page is sure to fit on a fresh one.
        if (row.size() > maxRow)
            throw Error("row " + std::to_string(stored.count + 1) + " takes " + std::to_string(row.size()) +
                            " bytes; a row holds at most " + std::to_string(maxRow));
        // A refused add leaves the page as it was, so the row goes whole onto a new page. Earlier
        // pages are not tried again.
        if (!page || !page->add(row)) {
            stored.pages.end = image.appendPage() + 1;
            page.emplace(layout, image.page(stored.pages.end - 1), owner);
            addOrFail(*page, row);
        }
    }
    return stored;
}

// The catalog's few rows always fit on the one page reserved for them.
void storeCatalogRows(const Layout& layout, PageImageBuilder& image, const OutputTable& catalog,
                      std::uint32_t pageNumber, const std::vector<StoredRow>& rows)
{
    RowEncoder encoder(layout, catalog);
    DataPageBuilder page(layout, image.page(pageNumber), catalogPage);
    std::vector<std::optional<std::string_view>> cells;
    for (const StoredRow& row : rows) {
        cells.assign(row.begin(), row.end());
        addOrFail(page, encoder.encode(cells));
    }
}

PageRange lastPageOf(PageRange pages)
{
    // A table without rows has no last page, and end - 1 would name a page that is not its own.
    return pages.empty() ? PageRange{} : PageRange{pages.end - 1, pages.end};
}

} // namespace

void buildDatabase(const TableShape& shape, const RowSource& rows, Version format, double created,
                   const PageImageBuilder::Sink& sink)
{
    const Layout& layout = format == Version::Jet3 ? jet3Layout : jet4Layout;
    UserTableEncoder user(shape, format);
    const OutputTable catalog = catalogSchema();
    // Two maps for the table itself and two for each long-value column.
    const std::size_t catalogMapCount = 2 + 2 * longValueColumns(catalog);
    // Rounds up: 7 maps at 3 to a page need (7 + 3 - 1) / 3 = 3 pages.
    const std::size_t catalogMapPages = (catalogMapCount + mapsPerPage(layout) - 1) / mapsPerPage(layout);

    PageImageBuilder image(layout.pageSize, sink);
    // The first three pages must be appended in this order, since they are later addressed by
    // fixed numbers.
    image.appendPage();   // header
    image.appendPage();   // global usage map
    image.appendPage();   // catalog definition, page 2
    const std::uint32_t catalogMaps = image.pageCount();
    for (std::size_t i = 0; i < catalogMapPages; ++i)
        image.appendPage();
    const std::uint32_t catalogData = image.appendPage();
    const std::uint32_t userDefinition = image.appendPage();
    const std::uint32_t userMaps = image.appendPage();
    // The data pages come after this point and are filled one after another without going back,
    // while the pages reserved above are still written once the rows are stored.
    image.streamFromHere();

    const StoredRows stored = storeUserRows(layout, image, user, rows, userDefinition);
    const PageRange userPages = stored.pages;
    // The first map lists the table's data pages, the second only the last of them, where rows
    // were still being added. One page is reserved for both, so mapsPerPage must be at least 2, or
    // the second would land on a data page.
    const std::vector<std::uint32_t> userMapRows =
        storeMapRows(layout, image, userMaps,
                     {usageMapRow(layout, userPages, image), usageMapRow(layout, lastPageOf(userPages), image)});

    const std::vector<StoredRow> catalogContent = catalogRows(format, shape.name, userDefinition, created);
    storeCatalogRows(layout, image, catalog, catalogData, catalogContent);
    std::vector<std::vector<std::uint8_t>> catalogMapRows{
        usageMapRow(layout, {catalogData, catalogData + 1}, image),
        usageMapRow(layout, {catalogData, catalogData + 1}, image)};
    // The columns' maps list no pages. They follow the table's own two, which is why the
    // definition below takes them from index 2 on.
    catalogMapRows.resize(catalogMapCount, usageMapRow(layout, {}, image));
    const std::vector<std::uint32_t> catalogMapAddresses = storeMapRows(layout, image, catalogMaps, catalogMapRows);

    writeTableDefinition(layout, format, catalog, static_cast<std::uint32_t>(catalogContent.size()),
                         {catalogMapAddresses[0], catalogMapAddresses[1],
                          {catalogMapAddresses.begin() + 2, catalogMapAddresses.end()}},
                         image.page(catalogPage));
    writeTableDefinition(layout, format, user.schema(), static_cast<std::uint32_t>(stored.count),
                         {userMapRows[0], userMapRows[1], {}}, image.page(userDefinition));

    // Last, so it can account for every page appended before it.
    const std::vector<std::uint8_t> globalMap = freePagesMapRow(layout, image);
    {
        // This map page names itself as owner, where storeMapRows passes 0.
        DataPageBuilder page(layout, image.page(globalMapPage), globalMapPage);
        addOrFail(page, globalMap);
        addOrFail(page, std::vector<std::uint8_t>(layout.usageMapLength, 0));
    }
    writeHeaderPage(layout, format, created, image.page(0));
    image.finish();
}

} // namespace quiz::jet
