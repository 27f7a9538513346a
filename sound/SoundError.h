#pragma once

#include <stdexcept>

namespace quiz {

// The one exception type of the sound layer: a sound file that cannot be decoded.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quiz
