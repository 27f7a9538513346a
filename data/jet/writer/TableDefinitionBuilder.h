#pragma once

#include "jet/Layout.h"
#include "jet/writer/OutputTable.h"
#include "jet/Format.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quiz::jet {

// Where a table's usage maps are: pg_row addresses of rows on usage-map pages.
struct TableMaps {
    std::uint32_t ownedPages = 0;
    std::uint32_t freePages = 0;
    std::vector<std::uint32_t> longValuePages;   // owned, free for each Memo/OLE column in column order
};

// Writes the table definition (TDEF) of `schema` into one page. Throws Error when it does not
// fit in one page.
void writeTableDefinition(const Layout& layout, Version format, const OutputTable& schema,
                          std::uint32_t rowCount, const TableMaps& maps, std::span<std::uint8_t> page);

} // namespace quiz::jet
