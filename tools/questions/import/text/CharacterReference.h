#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::questions::import::text {

struct DecodedReference {
    std::string text;     // UTF-8
    std::size_t length;   // bytes of the reference, its '&' included
};

// Decodes the HTML character reference at the start of `html` (which begins with '&') as HTML5
// does in text: the longest named reference of the WHATWG list, with or without its ';' where
// the list allows that, or a decimal or hexadecimal one. nullopt when there is none there, and
// the '&' then stands for itself.
std::optional<DecodedReference> decodeCharacterReference(std::string_view html);

} // namespace quiz::questions::import::text
