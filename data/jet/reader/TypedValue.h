#pragma once

#include "jet/Bytes.h"
#include "jet/Format.h"

#include <cstddef>

namespace quiz::jet {

// Bytes a fixed-length value of `type` takes in a row; 0 for types stored elsewhere (Yes/No in
// the null mask, text and long values in the var area) and for types this reader does not know.
std::size_t fixedSize(ColumnType type);

// A fixed-length value, `bytes` being exactly fixedSize(type) long. Numbers keep their value and
// print by it; dates print as "YYYY-MM-DD HH:MM:SS".
Value decodeFixed(ColumnType type, ByteView bytes);

// Yes/No, read from the null mask.
Value booleanValue(bool yes);

} // namespace quiz::jet
