#pragma once

#include <string>
#include <vector>

namespace quiz::questions {

// One CSV line in the form the reader takes back unchanged: a field is quoted only when it holds
// a comma, a quote or a line break; the line ends in CR LF.
std::string csvLine(const std::vector<std::string>& fields);

} // namespace quiz::questions
