#pragma once

#include <stdexcept>

namespace quiz::jet {

// The one failure type of the Jet engine, reader and writer alike. Its message names the file (or
// the row and column) and the fault, in words a player's error report can show as they are.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quiz::jet
