#pragma once

#include "jet/Layout.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quiz::jet {

// Fills one data page (table rows, or usage-map rows when the owner is 0): rows are stored from the
// page's end downwards, their offsets listed after the header in row order.
class DataPageBuilder {
public:
    static constexpr std::size_t maxRows = 255;   // a pg_row keeps one byte for the row

    DataPageBuilder(const Layout& layout, std::span<std::uint8_t> page, std::uint32_t owner);

    // Stores the row and returns its index on the page; nullopt when the page is full.
    std::optional<std::uint32_t> add(std::span<const std::uint8_t> row);

    // The most a row can be to fit on an empty page.
    static std::size_t maxRowLength(const Layout& layout);

private:
    const Layout& m_layout;
    std::span<std::uint8_t> m_page;
    std::size_t m_rows = 0;
    std::size_t m_dataStart;   // lowest byte used by a row
};

} // namespace quiz::jet
