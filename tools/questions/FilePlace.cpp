/*
 * Joins a path, line and column into a message prefix, skipping numbers below 1.
 */
#include "FilePlace.h"

namespace quiz::questions {

std::string filePlace(const std::string& path, int line, int column)
{
    return path + ':' + (line > 0 ? std::to_string(line) + ':' : "") + (column > 0 ? std::to_string(column) + ':' : "");
}

} // namespace quiz::questions
