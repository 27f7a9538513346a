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

    std::function<void()> onPlay;

private:
    CallLog& m_log;
};

} // namespace quiz::test
