#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quiz::jet {

enum class Format { Jet3, Jet4 };

struct TextColumn {
    std::string name;
    int width = 255;   // characters, 1 to 255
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

// Writes a database holding exactly this table, rows in the given order. Throws quiz::DataError
// (text Jet 3 cannot hold names its row and column); `path` is replaced only on success.
void writeDatabase(const std::filesystem::path& path, const TableContent& table,
                   Format format = Format::Jet3);

} // namespace quiz::jet

namespace quiz::jet {

// Writes a database holding exactly this table, its rows taken from `rows` as they come and
// written to disk page by page, so memory does not grow with the row count. Throws as the other
// form does; an exception thrown by `rows` abandons the file and reaches the caller as it was
// thrown, `path` untouched and no temporary file left.
void writeDatabase(const std::filesystem::path& path, const TableShape& shape, const RowSource& rows,
                   Format format = Format::Jet3);

} // namespace quiz::jet
