#pragma once

#include <filesystem>

namespace quiz {

// What the game asks of its sound player SimpleMM1. No call reports failure to the caller: a sound
// that cannot be played is warned about once and every later call is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void setFile(const std::filesystem::path& path) = 0;
    // Starts the sound from its beginning, restarting it if it plays; returns at once.
    virtual void play() = 0;
    virtual void stop() = 0;
    // The sound is soon wanted: a player that loads lazily does so now, not at the first play.
    virtual void prepare() {}
};

} // namespace quiz
