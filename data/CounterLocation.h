#pragma once

#include <filesystem>

namespace quiz {

// The player's own counter `playerCounter`, which their first launch creates (with its folder)
// from the program folder's `programCounter`, bytes as they are; of two first launches at once,
// the second keeps the first one's. Throws DataError naming the file that could not be read or
// written. Whose counter plays is PlayerFiles' to say.
void seedPlayerCounter(const std::filesystem::path& playerCounter, const std::filesystem::path& programCounter);

} // namespace quiz
