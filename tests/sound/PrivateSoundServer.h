#pragma once

#include "TemporaryFolder.h"

#include <QProcess>

#include <string>

namespace quiz::test {

// A PulseAudio server of the test's own, with one null sink, in a fresh folder that is its home
// and runtime folder. kill() lets a test take it away mid-game.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();

    // The value for PULSE_SERVER.
    std::string address() const;
    void kill();

private:
    TemporaryFolder m_folder;
    QProcess m_server;
};

} // namespace quiz::test
