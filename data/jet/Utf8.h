#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::jet {

// Decodes the UTF-8 sequence at `pos` and moves `pos` past it. nullopt, `pos` unmoved, when the
// bytes there are not well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF too).
std::optional<char32_t> nextUtf8CodePoint(std::string_view utf8, std::size_t& pos);

// Byte offset of the first byte that does not belong to well-formed UTF-8; nullopt when the whole
// text is well formed.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// The code points of well-formed UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

// Length in UTF-16 units, the unit a Jet 4 text column's width counts.
std::size_t utf16Length(std::string_view text);

// Appends code point `cp` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// "U+00E9": how messages name a character.
std::string codePointName(char32_t cp);

} // namespace quiz::jet
