#pragma once

#include "jet/Bytes.h"
#include "jet/Format.h"

#include <string>

namespace quiz::jet {

// Stored text as UTF-8. Jet 3 holds Windows-1252 bytes. Jet 4 holds UTF-16LE, or "compressed"
// text: FF FE, then runs of one byte per character alternating with UTF-16LE runs, each 00 byte
// switching between the two.
std::string decodeText(ByteView bytes, Version version);

} // namespace quiz::jet
