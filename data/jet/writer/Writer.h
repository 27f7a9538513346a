#pragma once

#include "jet/Format.h"
#include "jet/writer/TableContent.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quiz::jet {

// When a written file says it was created: the local time now, as Access stamps its files, or a
// fixed moment in seconds since 1970 UTC, stored as it is, so that a build can be repeated byte for byte.
using CreationTime = std::optional<std::int64_t>;

// Writes a database holding exactly this table, rows in the given order. Throws jet::Error, and
// UnstorableCharacter for a text Jet 3 cannot hold (its message names the row and column too);
// `path` is replaced only on success, and keeps its permissions.
void writeDatabase(const std::filesystem::path& path, const TableContent& table,
                   Version format = Version::Jet3, CreationTime created = std::nullopt);

// Writes a database holding exactly this table, its rows taken from `rows` as they come and
// written to disk page by page, so memory does not grow with the row count. Throws as the other
// form does; an exception thrown by `rows` abandons the file and reaches the caller as it was
// thrown, `path` untouched and no temporary file left.
void writeDatabase(const std::filesystem::path& path, const TableShape& shape, const RowSource& rows,
                   Version format = Version::Jet3, CreationTime created = std::nullopt);

} // namespace quiz::jet
