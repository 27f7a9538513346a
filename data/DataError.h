#pragma once

#include <stdexcept>
#include <string>

namespace quiz {

// The one failure type of the data layer: the Jet engine, the question store and the counter file.
// Its message is written for the player's error report, so it names the file and the fault.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quiz
