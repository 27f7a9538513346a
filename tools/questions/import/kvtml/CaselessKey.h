#pragma once

#include <string>
#include <string_view>

namespace quiz::questions::import {

// The form in which two answers that differ only in case or in surrounding blanks are the same:
// trimmed, and lower case in the Latin, Greek and Cyrillic letters vocabulary files are written in.
// Takes well-formed UTF-8, as the XML reader hands it over.
std::string caselessKey(std::string_view text);

} // namespace quiz::questions::import
