#include "CounterLocation.h"

#include "DataError.h"
#include "FileLock.h"
#include "FileReplacement.h"
#include "NativeFile.h"
#include "jet/FileMessages.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>

namespace quiz {

namespace fs = std::filesystem;

namespace {

// A first launch holds the folder's lock only for a rename.
constexpr std::chrono::seconds seedLockWait(10);

std::string readSeed(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw DataError(fileNotFound(file));
        throw DataError(readFailure(file, std::generic_category().message(errno)));
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw DataError(readFailure(file));
    return bytes;
}

// Where the file system has no hard links: a rename, which would replace a counter already there,
// made safe by a lock on the folder that every first launch on such a file system takes. Where the
// folder takes no lock either, the player plays unlocked rather than not at all, as the counter does.
std::error_code renameUnlessPresent(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const platform::FileHandle folder = platform::openFolder(to.parent_path(), error);
    if (!folder.valid())
        return error;
    const fileio::LockResult lock = fileio::lockExclusively(folder, seedLockWait);
    if (lock.outcome == fileio::LockOutcome::Busy)
        return lock.error;
    if (platform::identityAt(to, false, error)) {
        platform::removeFile(from);
        return {};
    }
    if (error != std::errc::no_such_file_or_directory)
        return error;
    return fileio::renameFile(from, to);
}

// Puts the seed in place only where no counter is yet: of two first launches at once, the
// second keeps the first one's counter, already rotated perhaps.
std::error_code placeUnlessPresent(const fs::path& from, const fs::path& to)
{
    const std::error_code error = platform::hardLink(from, to);
    if (!error || error == std::errc::file_exists) {
        platform::removeFile(from);
        return {};
    }
    // exFAT, FAT and some network file systems refuse hard links as not permitted.
    if (error == std::errc::operation_not_permitted || error == std::errc::operation_not_supported ||
        error == std::errc::function_not_supported)
        return renameUnlessPresent(from, to);
    return error;
}

void seed(const fs::path& playerCounter, const fs::path& programCounter)
{
    const std::string bytes = readSeed(programCounter);
    std::error_code error;
    fs::create_directories(playerCounter.parent_path(), error);
    if (error)
        throw DataError("Could not create the folder " + quoted(playerCounter.parent_path()) + " for " +
                        quoted(playerCounter) + ": " + error.message() + ".");
    const fileio::ReplacementOptions options{std::nullopt, placeUnlessPresent};
    if (const auto failure = fileio::replaceFile(playerCounter, std::as_bytes(std::span(bytes)), options))
        throw DataError(writeFailure(playerCounter, failure->error.message()));
}

} // namespace

void seedPlayerCounter(const fs::path& playerCounter, const fs::path& programCounter)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(playerCounter, error)))
        seed(playerCounter, programCounter);
}

} // namespace quiz
