#pragma once

#include "jet/Format.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quiz::jet {

struct EncodedText {
    std::string bytes;       // as stored in the row
    std::size_t length = 0;  // in the units a column width counts: bytes (Jet 3), UTF-16 units (Jet 4)
};

// Thrown by encodeText; the caller knows the row and column to name.
struct TextFault {
    enum class Kind { NotUtf8, NotInCodePage };
    Kind kind;
    char32_t codePoint = 0;   // the character Windows-1252 lacks
};

// UTF-8 to the bytes a text column stores. Jet 3: Windows-1252. Jet 4: one byte a character after
// FF FE when `compressible` and every character is U+0001..U+00FF, else UTF-16LE.
EncodedText encodeText(std::string_view utf8, Version format, bool compressible);

} // namespace quiz::jet
