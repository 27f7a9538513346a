#pragma once

#include "SoundPlayer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace quiz {

// SimpleMM1 without the sound stack at start-up. The real player lives in the sound module, which
// is opened, and the sound decoded, by prepare() (when the player nears Start) or by the first
// play, whichever comes first; until then setFile only keeps the path and stop has nothing to stop.
// A module that is missing or broken is warned about once in "quiz.sound", and the game is silent.
class DeferredSoundPlayer final : public SoundPlayer {
public:
    explicit DeferredSoundPlayer(std::filesystem::path modulePath);
    ~DeferredSoundPlayer() override;

    void setFile(const std::filesystem::path& path) override;
    void play() override;
    void stop() override;
    // Opens the module and hands the real player the file; later calls do nothing.
    void prepare() override;

private:
    std::unique_ptr<SoundPlayer> openModule();

    const std::filesystem::path m_modulePath;
    std::optional<std::filesystem::path> m_file;
    bool m_tried = false;
    std::unique_ptr<SoundPlayer> m_player;
};

// The sound module's place: beside the running executable itself, wherever the link it was
// started through lies.
std::filesystem::path soundModuleBesideProgram();

} // namespace quiz
