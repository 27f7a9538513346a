#pragma once

#include "jet/Layout.h"
#include "jet/Format.h"

#include <cstdint>
#include <span>

namespace quiz::jet {

// Page 0: signature, version, and the RC4-masked area holding code page, sort order, an empty
// password and (Jet 4) the creation date, `created` days since 1899-12-30.
void writeHeaderPage(const Layout& layout, Version format, double created, std::span<std::uint8_t> page);

} // namespace quiz::jet
