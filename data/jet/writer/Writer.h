#pragma once

#include "jet/Format.h"

#include <filesystem>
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

// Writes a database holding exactly this table, rows in the given order. Throws jet::Error
// (text Jet 3 cannot hold names its row and column); `path` is replaced only on success.
void writeDatabase(const std::filesystem::path& path, const TableContent& table,
                   Version format = Version::Jet3);

} // namespace quiz::jet
