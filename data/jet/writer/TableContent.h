#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiz::jet {

struct TextColumn {
    std::string name;
    int width = 255;   // characters, 1 to 255
};

// One user table of text columns. Values are UTF-8; nullopt is NULL, distinct from "".
struct TableContent {
    std::string name;
    std::vector<TextColumn> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

} // namespace quiz::jet
