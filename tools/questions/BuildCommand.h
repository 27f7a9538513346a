#pragma once

#include "Call.h"

#include <ostream>

namespace quiz::questions {

// build QUESTIONS.csv data.dat: the question file from a CSV file, written only when no player
// would meet a fault in it (or --allow-faults says to write it anyway, the faults as warnings).
Status runBuild(const Call& call, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
