#pragma once

#include "CallLog.h"

#include "SoundPlayer.h"

#include <functional>

namespace quiz::test {

class FakeSoundPlayer : public SoundPlayer {
public:
    explicit FakeSoundPlayer(CallLog& log) : m_log(log) {}

    void setFile(const std::filesystem::path& path) override { m_log.push_back("setFile " + path.string()); }
    void play() override
    {
        m_log.push_back("play");
        if (onPlay)
            onPlay();
    }
    void stop() override { m_log.push_back("stop"); }
    // Counted, not logged: a hint, whose moment the tests of the game's flow need not pin down.
    void prepare() override { ++prepared; }

    std::function<void()> onPlay;
    int prepared = 0;

private:
    CallLog& m_log;
};

} // namespace quiz::test
