#pragma once

#include "jet/reader/PageFile.h"
#include "jet/Format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quiz::jet {

// A table as its TDEF pages describe it. `columns` and `storage` run in parallel, in column-number
// order. Data pages name `page` as their owner.
struct TableDefinition {
    std::string name;
    std::uint32_t page = 0;
    std::vector<Column> columns;
    std::vector<ColumnPlace> storage;
    std::size_t varColumnCount = 0;    // rows carry a var-offset table only when this is not 0
    std::uint32_t ownedPagesMap = 0;   // pg_row of the usage map listing the table's data pages
};

// Reads the definition starting at `page`, following its continuation pages.
TableDefinition readTableDefinition(PageFile& file, std::uint32_t page, std::string name);

} // namespace quiz::jet
