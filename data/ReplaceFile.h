#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace quiz {

// The last step of a replacement: moves the finished temporary file over the target. A seam, so a
// test can make it fail or stop the process right before it.
using RenameStep =
    std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>;

std::error_code renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces the content of an existing file so that it holds either its old or its new bytes,
// whatever happens meanwhile: writes a temporary file beside it, flushes it to disk and renames it
// over the file. A file or folder marked read-only is refused, even for a user the system would
// let through. Throws DataError naming the file; no temporary file survives a throw.
void replaceFileContent(const std::filesystem::path& file, std::string_view bytes,
                        const RenameStep& rename = renameFile);

} // namespace quiz
