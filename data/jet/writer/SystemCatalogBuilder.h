#pragma once

#include "jet/writer/OutputTable.h"
#include "jet/Format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz::jet {

// MSysObjects, the catalog readers find tables through: its definition (the columns Jet itself
// gives it, in its order) and its rows for a database holding one user table.
OutputTable catalogSchema();

// One row a cell, as stored (nullopt for NULL). `created` is days since 1899-12-30.
using StoredRow = std::vector<std::optional<std::string>>;
std::vector<StoredRow> catalogRows(Version format, const std::string& userTable,
                                   std::uint32_t userTablePage, double created);

} // namespace quiz::jet
