#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quiz::questions {

// Runs one call of the question tool (arguments without the program name). Returns the exit
// status: 0 success, 1 faults a player would meet (found by check, or refused by build), 2 bad
// call, bad input, or a file that cannot be read or written.
int runQuestionTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
