#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quiz::test {

// The built program copied with data.dat and zedovuzu.au into a folder of its own, with
// data2.dat holding `counter` (none: no data2.dat), started from another working folder.
class GameProcess {
public:
    explicit GameProcess(const std::optional<std::string>& counter);
    ~GameProcess();

    std::filesystem::path folder() const;
    qint64 pid() const { return m_process.processId(); }
    // The exit status once the program has ended by itself, nullopt if it is still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    QString standardError();
    std::string counterFile() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_standardError;
};

} // namespace quiz::test
