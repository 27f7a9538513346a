#pragma once

#include "jet/Bytes.h"
#include "jet/reader/PageFile.h"
#include "jet/reader/TableDefinition.h"
#include "jet/Format.h"

#include <string>
#include <vector>

namespace quiz::jet {

// One row's values, in the table's column order. `where` names the row in errors
// ("row 3 of page 12").
std::vector<Value> decodeRow(PageFile& file, const TableDefinition& table, ByteView row,
                             const std::string& where);

} // namespace quiz::jet
