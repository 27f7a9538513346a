#include "CounterLocation.h"

#include "DataError.h"
#include "FileMessages.h"
#include "FileReplacement.h"
#include "ReadOnlyMark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>

namespace quiz {

namespace fs = std::filesystem;

namespace {

constexpr const char* counterName = "data2.dat";

// Replacing a file takes write and search rights on its folder; a folder marked read-only
// counts as closed even to root, as the counter itself treats it.
bool playerMayReplaceFilesIn(const fs::path& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && !markedReadOnly(status) &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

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

// Puts the seed in place only where no counter is yet: of two first launches at once, the
// second keeps the first one's counter, already rotated perhaps.
std::error_code placeUnlessPresent(const fs::path& from, const fs::path& to)
{
    if (::link(from.c_str(), to.c_str()) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    ::unlink(from.c_str());
    return {};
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

fs::path locateCounter(const fs::path& programFolder, const fs::path& playerFolder)
{
    const fs::path programCounter = programFolder / counterName;
    if (playerMayReplaceFilesIn(programFolder))
        return programCounter;
    if (playerFolder.empty())
        throw DataError(writeFailure(
            programCounter, "the player may not write its folder and has no data folder of their own"));
    const fs::path playerCounter = playerFolder / counterName;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(playerCounter, error)))
        seed(playerCounter, programCounter);
    return playerCounter;
}

} // namespace quiz
