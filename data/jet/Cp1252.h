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

// Decodes the UTF-8 sequence at `pos` and moves `pos` past it; nullopt on a malformed sequence.
std::optional<char32_t> nextUtf8CodePoint(std::string_view utf8, std::size_t& pos);

// Appends code point `cp` to `out` as UTF-8 (shared by every decoder of Jet text).
void appendUtf8(std::string& out, char32_t cp);

} // namespace quiz::jet
