#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions {

// Byte offset of the first byte that does not belong to well-formed UTF-8 (overlong forms and
// surrogates included); nullopt when the whole text is well formed.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// The code points of well-formed UTF-8 text.
std::vector<char32_t> decodeUtf8(std::string_view text);

// Length in UTF-16 units, the unit a Jet text column's width counts.
std::size_t utf16Length(std::string_view text);

} // namespace quiz::questions
