#pragma once

#include "jet/Layout.h"
#include "jet/writer/PageImageBuilder.h"

#include <cstdint>
#include <vector>

namespace quiz::jet {

// Pages [first, end).
struct PageRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    bool empty() const { return first >= end; }
};

// A usage-map row marking `pages`: inline (a bitmap from the first page) when they fit, otherwise a
// reference map whose bitmap pages are appended to `image`.
std::vector<std::uint8_t> usageMapRow(const Layout& layout, PageRange pages, PageImageBuilder& image);

// Page 1's map, which marks free pages: every page the map covers past the file's end. A file too
// big for an inline map gets a reference map, whose bitmap pages it appends. Call after the last
// other page is appended.
std::vector<std::uint8_t> freePagesMapRow(const Layout& layout, PageImageBuilder& image);

} // namespace quiz::jet
