#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Two independent readers of Jet files, run as child programs, as a second opinion on what our
// writer makes and our reader reads. They are the host's programs, given files by their host
// paths, so a Windows build runs them through Wine. Both throw std::runtime_error (with the
// reader's own message) when the reader rejects the file or the table.
namespace quiz::jet::testing {

using Cell = std::optional<std::string>;   // nullopt is NULL
using Rows = std::vector<std::vector<Cell>>;

// Cells as text: numbers as the reader prints them, Yes/No as "1"/"0", dates as
// "YYYY-MM-DD HH:MM:SS", binary data as lower-case hex.
struct ReferenceTable {
    std::vector<std::string> columns;   // names, in column order
    Rows rows;                          // physical order
};

// The npm package mdb-reader: keeps NULL apart from "".
ReferenceTable mdbReaderTable(const std::filesystem::path& file, const std::string& table);
std::vector<std::string> mdbReaderTableNames(const std::filesystem::path& file);

// What mdb-reader makes of page 0: the database password (nullopt: none) and creation date.
struct ReferenceHeader {
    Cell password;
    Cell created;
};
ReferenceHeader mdbReaderHeader(const std::filesystem::path& file);

// mdbtools' libmdb (mdb-export, mdb-tables). It prints NULL and "" alike (both come back as
// nullopt) and each UTF-16 unit of a character outside the BMP as "?": compare its rows with
// asLibmdbPrints(expected).
ReferenceTable libmdbTable(const std::filesystem::path& file, const std::string& table);
std::vector<std::string> libmdbTableNames(const std::filesystem::path& file);

// What libmdb prints of `rows`: every "" as NULL, every character past U+FFFF as "??".
Rows asLibmdbPrints(Rows rows);

} // namespace quiz::jet::testing
