#pragma once

#include "jet/Format.h"
#include "jet/writer/TableContent.h"

#include <filesystem>

namespace quiz::jet {

// Writes a database holding exactly this table, rows in the given order. Throws jet::Error
// (text Jet 3 cannot hold names its row and column); `path` is replaced only on success.
void writeDatabase(const std::filesystem::path& path, const TableContent& table,
                   Version format = Version::Jet3);

} // namespace quiz::jet
