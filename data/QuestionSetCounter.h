#pragma once

#include "FileReplacement.h"

#include <cstdint>
#include <filesystem>

namespace quiz {

// The rotation step: reads the set number from the counter file ("data2.dat"), writes the next
// one back (atomically: the file always holds the old or the new bytes) and returns StartRow,
// the set number times 9. Throws DataError naming the file; on a throw the file keeps its bytes.
std::int16_t rotateQuestionSet(const std::filesystem::path& counterFile);

// The same, with the final rename of the rewritten file handed in (tests stop or fail it there).
std::int16_t rotateQuestionSet(const std::filesystem::path& counterFile, const fileio::RenameStep& rename);

} // namespace quiz
