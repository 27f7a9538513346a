#pragma once

#include "jet/reader/DataPage.h"
#include "jet/reader/TableDefinition.h"
#include "jet/reader/UsageMap.h"
#include "jet/Format.h"

#include <memory>
#include <optional>
#include <vector>

namespace quiz::jet {

// Walks a table's rows in physical order: the data pages its owned-pages map lists, ascending,
// and each page's rows by index. Deleted rows are skipped; a row moved to an overflow page is read
// there, through the pointer left in its place. A page is read when the walk reaches it.
class TableScan {
public:
    TableScan(std::shared_ptr<PageFile> file, std::shared_ptr<const TableDefinition> table);

    std::optional<std::vector<Value>> next();

private:
    bool nextPage();
    RowSlot followPointer(RowSlot slot, const std::string& where);

    std::shared_ptr<PageFile> m_file;
    std::shared_ptr<const TableDefinition> m_table;
    UsageMap m_pages;
    std::optional<DataPage> m_page;
    std::size_t m_row = 0;
};

} // namespace quiz::jet
