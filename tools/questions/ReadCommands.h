#pragma once

#include "Call.h"

#include <ostream>

namespace quiz::questions {

// check data.dat: every fault a player would meet in the question file, and the warnings. Given a
// CSV file or a bank instead, what build would say of it, without writing.
Status runCheck(const Call& call, std::ostream& out, std::ostream& err);

// dump data.dat: the questions as CSV that build takes back; with --table, any table.
Status runDump(const Call& call, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
