#pragma once

#include "PlayerFiles.h"

#include <filesystem>

namespace quiz {

// Where this player's question-set counter lives. The data2.dat in the program folder, when
// PlayerFiles says the player's files are the program folder's own; otherwise the
// player's own data2.dat in `playerFolder`, which the first launch creates (with the folder) from
// the program folder's one, bytes as they are. Throws DataError naming the file that could not be
// read or written.
std::filesystem::path locateCounter(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& playerFolder);

} // namespace quiz
