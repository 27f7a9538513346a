#include "DeferredSoundPlayer.h"

#include "NativeModule.h"
#include "SoundLog.h"
#include "SoundModuleEntry.h"
#include "System.h"

#include <QString>

namespace quiz {

namespace {

QString nameOf(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

DeferredSoundPlayer::DeferredSoundPlayer(std::filesystem::path modulePath) : m_modulePath(std::move(modulePath)) {}

DeferredSoundPlayer::~DeferredSoundPlayer() = default;

void DeferredSoundPlayer::setFile(const std::filesystem::path& path)
{
    m_file = path;
    if (m_player)
        m_player->setFile(path);
}

void DeferredSoundPlayer::play()
{
    prepare();
    if (m_player)
        m_player->play();
}

void DeferredSoundPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void DeferredSoundPlayer::prepare()
{
    if (m_tried)
        return;
    m_tried = true;
    m_player = openModule();
    if (m_player && m_file)
        m_player->setFile(*m_file);
}

std::unique_ptr<SoundPlayer> DeferredSoundPlayer::openModule()
{
    // The system's loader searches its own path for a name without a folder; only the file beside us will do.
    if (!m_modulePath.is_absolute()) {
        qCWarning(lcSound).noquote() << "Sound off: no folder for the sound module" << nameOf(m_modulePath);
        return nullptr;
    }
    // Never closed: the player's code lives in it, and Qt Multimedia is not made to be unloaded.
    const auto loaded = loadModuleForGood(m_modulePath);
    if (const auto* failure = std::get_if<ModuleLoadError>(&loaded)) {
        qCWarning(lcSound).noquote() << "Sound off: cannot load the sound module:" << failure->reason;
        return nullptr;
    }
    auto* make = reinterpret_cast<MakeSoundPlayer*>(exportedSymbol(std::get<LoadedModule>(loaded), makeSoundPlayerSymbol));
    if (!make) {
        qCWarning(lcSound).noquote() << "Sound off:" << nameOf(m_modulePath) << "is not the game's sound module";
        return nullptr;
    }
    std::unique_ptr<SoundPlayer> player(make());
    if (!player)
        qCWarning(lcSound).noquote() << "Sound off:" << nameOf(m_modulePath) << "made no sound player";
    return player;
}

std::filesystem::path soundModuleBesideProgram()
{
    // Where the system does not say, the path has no folder, and the game is silent as with a missing module.
    std::error_code error;
    return platform::runningProgram(error).parent_path() / QUIZ_SOUND_MODULE;
}

} // namespace quiz
