#include "GameProcess.h"

#include "Desktop.h"
#include "FileBytes.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace quiz::test {

GameProcess::GameProcess(const std::optional<std::string>& counter, Start start)
{
    const std::filesystem::path bin = QUIZ_BIN_DIR;
    for (const char* file : {"quiztycoon", QUIZ_SOUND_MODULE, "data.dat", "zedovuzu.au"})
        std::filesystem::copy_file(bin / file, folder() / file);
    if (counter)
        writeFile(folder() / "data2.dat", *counter);
    std::filesystem::path program = folder() / "quiztycoon";
    if (start == Start::ThroughLink) {
        std::filesystem::create_symlink(program, m_linkFolder / "quiztycoon");
        program = m_linkFolder / "quiztycoon";
    }
    const int errorLog = ::open((m_logFolder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (errorLog < 0)
        throw std::runtime_error(std::string("cannot create the program's error log: ") + std::strerror(errno));
    try {
        m_process = std::make_unique<ChildProcess>(Command{{program.string()}, {}, {}, "/"}, -1,
                                                   errorLog);
    } catch (...) {
        ::close(errorLog);
        throw;
    }
    ::close(errorLog);
}

GameProcess::~GameProcess()
{
    m_process->kill(SIGKILL);
}

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds timeout)
{
    if (!waitUntil([&] { return m_process->exitStatus().has_value(); }, timeout))
        return std::nullopt;
    return m_process->exitStatus();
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
