#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::jet {

// Jet 3 stores text in the Windows-1252 code page.
std::string cp1252ToUtf8(std::string_view bytes);

// nullopt when the text holds a character that Windows-1252 has no byte for, or is not UTF-8.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// The first character of well-formed UTF-8 text that Windows-1252 has no byte for, so a Jet 3
// file cannot store the text; nullopt when every character has one.
std::optional<char32_t> firstOutsideCp1252(std::string_view utf8);

} // namespace quiz::jet
