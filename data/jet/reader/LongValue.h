#pragma once

#include "jet/Bytes.h"
#include "jet/reader/PageFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quiz::jet {

// The bytes of a memo value. Its 12-byte field in the row says where they are: inline after the
// field, in one LVAL row elsewhere, or in a chain of LVAL rows each naming the next. A chain is
// walked at most once round and never past the length the field claims. `what` names the value
// in errors.
std::vector<std::uint8_t> readLongValue(PageFile& file, ByteView field, const std::string& what);

} // namespace quiz::jet
