/*
 * Chooses between the program folder and the player's data folder for the counter and the question
 * file. The choices turn on inProgramFolder(), which looks at the disk afresh on every call, so an
 * answer can change between calls.
 */
#include "PlayerFiles.h"

#include "CounterLocation.h"
#include "DataError.h"
#include "NativeFile.h"
#include "PlayerDataFolder.h"
#include "jet/FileMessages.h"

#include <system_error>
#include <utility>

namespace quiz {

namespace fs = std::filesystem;

namespace {

bool isInstalledCopy(const fs::path& programFolder)
{
    // A link is not followed, so a mark that is a dangling link still counts.
    std::error_code error;
    return fs::exists(fs::symlink_status(programFolder / installedMarkName, error));
}

// Anything at all: a link to nothing or a folder is the player's file too, and reported as such.
bool somethingAt(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

PlayerFiles::PlayerFiles(fs::path programFolder, fs::path dataFolder)
    : m_programFolder(std::move(programFolder)), m_dataFolder(std::move(dataFolder))
{
}

PlayerFiles PlayerFiles::ofThisPlayer(fs::path programFolder)
{
    return {std::move(programFolder), playerDataFolder(playerOrganisation, playerApplication)};
}

bool PlayerFiles::inProgramFolder() const
{
    return !isInstalledCopy(m_programFolder) && platform::mayReplaceFilesIn(m_programFolder);
}

fs::path PlayerFiles::counter() const
{
    const fs::path programCounter = m_programFolder / counterFileName;
    if (inProgramFolder())
        return programCounter;
    // Must come before the join below: an empty folder joined with data2.dat is the relative path
    // data2.dat, in the current directory.
    if (m_dataFolder.empty())
        throw DataError(writeFailure(programCounter, noPlayerFolder));
    const fs::path playerCounter = m_dataFolder / counterFileName;
    seedPlayerCounter(playerCounter, programCounter);
    return playerCounter;
}

fs::path PlayerFiles::counterToRead() const
{
    const fs::path programCounter = m_programFolder / counterFileName;
    // With no data folder this falls back where counter() throws, since reading needs no place to
    // write.
    if (inProgramFolder() || m_dataFolder.empty())
        return programCounter;
    const fs::path playerCounter = m_dataFolder / counterFileName;
    return somethingAt(playerCounter) ? playerCounter : programCounter;
}

fs::path PlayerFiles::programQuestionFile() const
{
    return m_programFolder / questionFileName;
}

bool PlayerFiles::playsOwnQuestionFile() const
{
    // The disk is searched last, and never with an empty data folder.
    return !m_dataFolder.empty() && !inProgramFolder() && somethingAt(m_dataFolder / questionFileName);
}

fs::path PlayerFiles::questionFile() const
{
    return playsOwnQuestionFile() ? m_dataFolder / questionFileName : programQuestionFile();
}

fs::path PlayerFiles::ownQuestionFile() const
{
    // The result need not exist yet: for a player without questions of their own, questionFile()
    // gives the program folder's data.dat, this the data folder's.
    if (inProgramFolder())
        return programQuestionFile();
    if (m_dataFolder.empty())
        throw DataError(writeFailure(programQuestionFile(), noPlayerFolder));
    return m_dataFolder / questionFileName;
}

} // namespace quiz
