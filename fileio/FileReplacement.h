#pragma once

#include "NativeFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>

namespace quiz::fileio {

// The last step of a replacement: moves the finished temporary file over the target. A seam, so a
// test can make it fail or stop the process right before it.
using RenameStep =
    std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>;

std::error_code renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a rename in `folder` survive a crash. The renamed file is in place by then, so a failure
// changes nothing a caller could act on, and none is reported.
void syncFolder(const std::filesystem::path& folder);

// The step after the rename, handed the folder to sync: a caller may sync it later, off its own
// critical path.
using FolderSync = std::function<void(const std::filesystem::path& folder)>;

// Writes all of `bytes` at `offset` of the open file; throws std::system_error when it cannot.
void writeAt(const platform::FileHandle& file, std::span<const std::byte> bytes, std::uint64_t offset);

enum class ReplacementStep { CreateTemporary, SetPermissions, Write, Flush, Close, Rename };

struct ReplacementFailure {
    ReplacementStep step;
    std::error_code error;
};

struct ReplacementOptions {
    // The exact permissions of the new file; without them it gets what the umask leaves of 0666.
    std::optional<std::filesystem::perms> permissions;
    RenameStep rename = renameFile;
    FolderSync syncFolder = fileio::syncFolder;
};

// Writes `bytes` to a new file beside `target`, flushes it to disk and renames it over `target`,
// so `target` holds either its old content or all of the new. Checks nothing about `target`
// itself: callers apply their own rules first and word the failure themselves. No temporary file
// is left behind, whatever the outcome; and the temporary files that earlier replacements of
// `target` left when their process was killed are removed first, told from one still being
// written by the lock its writer holds on it.
[[nodiscard]] std::optional<ReplacementFailure> replaceFile(const std::filesystem::path& target,
                                                            std::span<const std::byte> bytes,
                                                            const ReplacementOptions& options = {});

// The same, with the new content written by `write` into the temporary file, at any offsets
// (writeAt). A std::system_error from `write` is a failed Write; any other exception ends
// the replacement and is thrown on. The temporary file is removed either way.
using ContentWriter = std::function<void(const platform::FileHandle& file)>;
[[nodiscard]] std::optional<ReplacementFailure> replaceFileWith(const std::filesystem::path& target,
                                                                const ContentWriter& write,
                                                                const ReplacementOptions& options = {});

} // namespace quiz::fileio
