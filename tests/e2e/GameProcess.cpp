#include "GameProcess.h"

#include "Desktop.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quiz::test {

GameProcess::GameProcess(const std::optional<std::string>& counter)
{
    const std::filesystem::path bin = QUIZ_BIN_DIR;
    for (const char* file : {"quiztycoon", "data.dat", "zedovuzu.au"})
        std::filesystem::copy_file(bin / file, folder() / file);
    if (counter)
        std::ofstream(folder() / "data2.dat", std::ios::binary) << *counter;
    m_process.setWorkingDirectory("/");
    m_process.start(QString::fromStdString((folder() / "quiztycoon").string()), {});
    if (!m_process.waitForStarted(10'000))
        throw std::runtime_error("the program did not start");
}

GameProcess::~GameProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5'000);
    }
}

std::filesystem::path GameProcess::folder() const { return m_folder.path().toStdString(); }

std::optional<int> GameProcess::waitForExit(std::chrono::milliseconds timeout)
{
    if (!waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, timeout))
        return std::nullopt;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QString GameProcess::standardError()
{
    m_standardError += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_standardError;
}

std::string GameProcess::counterFile() const
{
    std::ifstream in(folder() / "data2.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace quiz::test
