#pragma once

#include <filesystem>

namespace quiz {

// The file the install rules lay in the program folder of an installed copy, whose folder is the
// package's to change, whoever may write it.
inline constexpr const char* installedMarkName = QUIZ_INSTALLED_MARK;

// Where this player's question-set counter lives. The data2.dat in the program folder, when the
// player may replace files in that folder and it is not an installed copy's; otherwise the
// player's own data2.dat in `playerFolder`, which the first launch creates (with the folder) from
// the program folder's one, bytes as they are. Throws DataError naming the file that could not be
// read or written.
std::filesystem::path locateCounter(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& playerFolder);

} // namespace quiz
