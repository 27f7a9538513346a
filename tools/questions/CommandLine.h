#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quiz::questions {

// Runs one call of the question tool (arguments without the program name). Returns the exit
// status: 0 success, 1 check found faults, 2 bad call, bad input or unreadable file.
int runQuestionTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace quiz::questions
