#pragma once

#include "jet/Format.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quiz::jet {

struct TextColumn {
    std::string name;
    int width = static_cast<int>(maxTextWidth);   // characters, 1 to maxTextWidth
};

// A row of text cells. Values are UTF-8; nullopt is NULL, distinct from "".
using TextRow = std::vector<std::optional<std::string>>;

// One user table of text columns, without its rows.
struct TableShape {
    std::string name;
    std::vector<TextColumn> columns;
};

// Hands a table's rows over one at a time, in order: the next row, valid until the next call, or
// nullptr after the last.
using RowSource = std::function<const TextRow*()>;

// One user table of text columns and all its rows.
struct TableContent {
    std::string name;
    std::vector<TextColumn> columns;
    std::vector<TextRow> rows;
};

} // namespace quiz::jet
