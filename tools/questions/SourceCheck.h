#pragma once

#include "Call.h"
#include "SourceOptions.h"

#include <ostream>
#include <string>

namespace quiz::questions {

// check SOURCE: what build would say of a CSV file or a bank, on `err` as build says it, and
// without writing anything; then the count of rows, faults and warnings on `out`, and whether build
// would write Jet 4 for it.
Status checkSource(const std::string& path, const SourceOptions& options, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
