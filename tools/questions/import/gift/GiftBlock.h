#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quiz::questions::import {

// One question of a GIFT file as it stands between blank lines: its lines joined by '\n', the
// comment lines left out, each kept line remembered with its number in the file.
struct GiftBlock {
    struct LineStart {
        std::size_t offset;   // where the line starts in `text`
        int number;           // its line in the file, from 1
    };

    std::string text;
    std::vector<LineStart> lines;   // never empty for a block a reader gives

    int firstLine() const { return lines.front().number; }

    // The file's line and column (in characters, from 1) of the byte at `offset` of `text`.
    std::pair<int, int> where(std::size_t offset) const;
};

} // namespace quiz::questions::import
