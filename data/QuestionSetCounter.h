#pragma once

#include "FileReplacement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace quiz {

struct RotationOptions {
    // How long a launch waits for another one's rotation before it gives up with an error.
    std::chrono::milliseconds lockWait = std::chrono::seconds(10);
    // The final rename of the rewritten file (tests stop or fail it there).
    fileio::RenameStep rename = fileio::renameFile;
    // Makes the rename survive a crash; the launch may hand it to a later moment.
    fileio::FolderSync syncFolder = fileio::syncFolder;
};

// The rotation step: reads the set number from the counter file ("data2.dat"), writes the next
// one back (atomically: the file always holds the old or the new bytes) and returns StartRow,
// the set number times 9. Launches rotate one at a time: each holds a lock on the counter from
// its read to its rename. Throws DataError naming the file; on a throw the file keeps its bytes.
std::int16_t rotateQuestionSet(const std::filesystem::path& counterFile, const RotationOptions& options = {});

// The set (0 to 3) the next rotation of the counter file plays, read as it reads it, the file
// left as it is. Throws the DataError that rotation would.
int nextQuestionSet(const std::filesystem::path& counterFile);

} // namespace quiz
