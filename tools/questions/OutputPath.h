#pragma once

#include <filesystem>

namespace quiz::questions {

// The file a build may replace for `path`: `path` itself when nothing is there yet or when it is a
// regular file, the file it leads to when it is a symbolic link. Anything else (a folder, a FIFO,
// a socket, a device, a link to nothing) throws quiz::DataError naming `path`, so nothing is
// written: renaming a file over /dev/null would make it a regular file. So does an empty name.
std::filesystem::path replaceableTarget(const std::filesystem::path& path);

} // namespace quiz::questions
