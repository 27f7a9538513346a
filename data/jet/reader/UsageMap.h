#pragma once

#include "jet/reader/DataPage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz::jet {

// The pages a usage map marks, in ascending order, one at a time. An inline map is a bitmap in
// the map's own row; a reference map lists bitmap pages, each read only when the walk reaches it.
class UsageMap {
public:
    // `what` names the map's owner in errors ("table 'Orders'").
    UsageMap(PageFile& file, std::uint32_t pgRow, std::string what);

    std::optional<std::uint32_t> next();

private:
    bool loadBitmapPage();

    PageFile* m_file;
    std::string m_what;
    RowSlot m_row;                                // keeps the inline bitmap's page in memory
    std::shared_ptr<const Page> m_bitmapPage;     // the reference map's current bitmap page
    ByteView m_bitmap;
    std::uint64_t m_firstPage = 0;                // the page bit 0 of m_bitmap stands for
    std::size_t m_bit = 0;
    std::vector<std::uint32_t> m_bitmapPages;     // reference map: its bitmap pages, 0 = none
    std::size_t m_nextBitmapPage = 0;
};

} // namespace quiz::jet
