#pragma once

#include "jet/Format.h"
#include "jet/writer/TableContent.h"

#include <cstdint>
#include <vector>

namespace quiz::jet {

// The whole file for `table`, built in memory: header, page-1 map, the catalog, the table's
// definition, usage maps and data pages. `created` is days since 1899-12-30. Throws Error.
std::vector<std::uint8_t> buildDatabase(const TableContent& table, Version format, double created);

} // namespace quiz::jet
