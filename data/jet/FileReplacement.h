#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace quiz::jet {

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`, so
// `path` holds either its old content or all of the new. Throws DataError naming `path`; no
// temporary file is left behind.
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace quiz::jet
