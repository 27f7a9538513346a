#pragma once

#include <stdexcept>
#include <string>

namespace quiz {

// What the question store, the question-set counter and the question tool throw; the store passes
// the Jet engine's own jet::Error on as one of these, its message unchanged. The message is written
// for the player's error report, so it names the file and the fault.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quiz
