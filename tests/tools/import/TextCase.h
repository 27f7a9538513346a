#pragma once

#include <ostream>
#include <string>

namespace quiz::questions::import::text {

// A text as a source writes it, and as a player is to see it.
struct TextCase {
    const char* name;
    std::string written;
    std::string shown;
};

// Test names already say which case ran; gtest would print the raw bytes.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

} // namespace quiz::questions::import::text
