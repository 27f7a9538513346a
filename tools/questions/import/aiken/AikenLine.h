#pragma once

#include <cstddef>
#include <string_view>

namespace quiz::questions::import {

// What one line of an Aiken file is, the blanks around it set aside: an option "A. text" or
// "A) text" (a capital, "." or ")", a blank), the "ANSWER: B" line, other text, or nothing.
struct AikenLine {
    enum class Kind { Blank, Text, Option, Answer };

    Kind kind = Kind::Blank;
    char letter = 0;          // Option: its letter; Answer: the capital given alone, else 0
    std::string_view text;    // Option: its text; Answer: what follows "ANSWER:"; Text: the line
    std::size_t start = 0;    // the byte where the line's first non-blank is (an option's letter)
    std::size_t valueAt = 0;  // Answer: the byte where what follows "ANSWER:" is
    bool lacksSpace = false;  // Text that would be an option but for the blank after "A." or "A)"
};

AikenLine readAikenLine(std::string_view line);

} // namespace quiz::questions::import
