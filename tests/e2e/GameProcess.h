#pragma once

#include "TemporaryFolder.h"

#include <QProcess>
#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quiz::test {

// Copies the built program, its sound module, data.dat and zedovuzu.au into `folder`.
void copyProgramInto(const std::filesystem::path& folder);

// The built program copied with its sound module, data.dat and zedovuzu.au into a folder of its
// own, with data2.dat holding `counter` (none: no data2.dat), started from another working folder,
// either directly or through a link to it in a third folder, as an installed game is.
class GameProcess {
public:
    enum class Start { Directly, ThroughLink };
    explicit GameProcess(const std::optional<std::string>& counter, Start start = Start::Directly);
    ~GameProcess();

    const std::filesystem::path& folder() const { return m_folder.path(); }
    qint64 pid() const { return m_process.processId(); }
    // The exit status once the program has ended by itself (128 + signal number when a signal
    // ended it), nullopt if it is still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // All the program has written to its standard error so far.
    QString standardError() const;
    std::string counterFile() const;

private:
    TemporaryFolder m_folder;
    TemporaryFolder m_logFolder;   // outside the program's folder, so the game never sees the log
    TemporaryFolder m_linkFolder;
    QProcess m_process;
};

} // namespace quiz::test
