#pragma once

#include "jet/Bytes.h"
#include "jet/reader/PageFile.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quiz::jet {

// One slot of a data page's row table, with the flags it carries; holds its page in memory.
struct RowSlot {
    std::shared_ptr<const Page> page;
    ByteView bytes;
    bool deleted;   // 0x8000: deleted, or the overflow copy of a row stored elsewhere
    bool pointer;   // 0x4000: holds the address of the row's overflow copy
};

// A data page (type 0x01): table rows, memo (LVAL) rows and usage-map rows all live on these.
// Row i runs from its offset to the offset of row i - 1 (row 0 to the end of the page).
class DataPage {
public:
    DataPage(PageFile& file, std::uint32_t number);

    std::uint32_t number() const { return m_number; }
    std::uint32_t owner() const;
    std::size_t rowCount() const { return m_rowCount; }
    // The slot's flags alone, so a deleted row is skipped without trusting its offset.
    bool isDeleted(std::size_t index) const { return (slot(index) & rowDeletedFlag) != 0; }
    RowSlot row(std::size_t index) const;

private:
    std::uint16_t slot(std::size_t index) const;

    const PageFile* m_file;
    std::uint32_t m_number;
    std::shared_ptr<const Page> m_page;
    std::size_t m_rowCount;
};

// The row at `address`, whatever its flags: for rows reached through a pointer (overflow copies,
// memo data, usage maps). `what` names the row in the error when the address leads nowhere.
RowSlot rowAt(PageFile& file, RowAddress address, std::string_view what);

} // namespace quiz::jet
