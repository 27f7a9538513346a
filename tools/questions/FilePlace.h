#pragma once

#include <string>

namespace quiz::questions {

// "q.csv:12:3:" for a line and column of a file (from 1), "q.csv:12:" without the column (0),
// "q.csv:" for the file as a whole (line 0): the form editors jump to.
std::string filePlace(const std::string& path, int line, int column = 0);

} // namespace quiz::questions
