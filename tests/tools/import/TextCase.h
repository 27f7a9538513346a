#pragma once
#include "NamedCase.h"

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
using quiz::test::PrintTo;

} // namespace quiz::questions::import::text
