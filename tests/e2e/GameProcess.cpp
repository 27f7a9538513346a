/*
 * Runs a copy of the built game as a child process: files are laid out first, then the program
 * starts, and its log and counter are read back from disk, during or after the run.
 */
#include "GameProcess.h"

#include "FileBytes.h"
#include "QtProcess.h"

namespace quiz::test {

void copyProgramInto(const std::filesystem::path& folder)
{
    const std::filesystem::path bin = QUIZ_BIN_DIR;
    for (const char* file : {"quiztycoon", QUIZ_SOUND_MODULE, "data.dat", "zedovuzu.au"})
        std::filesystem::copy_file(bin / file, folder / file);
}

GameProcess::GameProcess(const std::optional<std::string>& counter, Start start)
{
    copyProgramInto(folder());
    if (counter)
        writeFile(folder() / "data2.dat", *counter);
    std::filesystem::path program = folder() / "quiztycoon";
    if (start == Start::ThroughLink) {
        // The link's folder holds nothing else, so files looked for beside the link are not found.
        std::filesystem::create_symlink(program, m_linkFolder / "quiztycoon");
        program = m_linkFolder / "quiztycoon";
    }
    m_process.setWorkingDirectory("/");
    m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Must be set before the start to take effect.
    m_process.setStandardErrorFile(QString::fromStdString((m_logFolder / "stderr.txt").string()));
    startProgram(m_process, QString::fromStdString(program.string()), {});
}

GameProcess::~GameProcess()
{
    // Ends a game still running before the folder members are destroyed.
    m_process.kill();
    m_process.waitForFinished();
}

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // Unqualified, the name would find this member, which hides the free function.
    return test::waitForExit(m_process, timeout);
}

QString GameProcess::standardError() const
{
    return QString::fromLocal8Bit(readFile(m_logFolder / "stderr.txt"));
}

std::string GameProcess::counterFile() const
{
    return readFile(folder() / "data2.dat");
}

} // namespace quiz::test
