#pragma once

#include "jet/Format.h"
#include "jet/writer/PageImageBuilder.h"
#include "jet/writer/TableContent.h"

namespace quiz::jet {

// The whole file for the table and its rows: header, page-1 map, the catalog, the table's
// definition, usage maps and data pages. The data pages go to `sink` as each fills up, the few
// pages written last once the rows are done. `created` is days since 1899-12-30. Throws Error,
// and whatever `rows` throws.
void buildDatabase(const TableShape& shape, const RowSource& rows, Version format, double created,
                   const PageImageBuilder::Sink& sink);

} // namespace quiz::jet
