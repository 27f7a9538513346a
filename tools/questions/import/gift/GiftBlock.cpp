#include "GiftBlock.h"

#include <algorithm>

namespace quiz::questions::import {

std::pair<int, int> GiftBlock::where(std::size_t offset) const
{
    offset = std::min(offset, text.size());
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](std::size_t o, const LineStart& line) { return o < line.offset; });
    const LineStart& line = *(after - 1);   // the first line starts at 0
    const auto begin = text.begin() + static_cast<std::ptrdiff_t>(line.offset);
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(offset);
    // Columns count characters: every byte but UTF-8's continuation bytes starts one.
    const auto characters = std::count_if(begin, end, [](char c) { return (c & 0xC0) != 0x80; });
    return {line.number, static_cast<int>(characters) + 1};
}

} // namespace quiz::questions::import
