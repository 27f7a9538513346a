// The entry point of the sound module, the one place where the game meets Qt Multimedia,
// libsndfile and the sound server's client library.
#include "SimpleMM.h"
#include "SoundModuleEntry.h"

#include <QtGlobal>

#include <new>
#include <type_traits>

// Qt's export mark says "exported" the way each platform's linker takes it.
extern "C" Q_DECL_EXPORT quiz::SoundPlayer* quiz_make_sound_player()
{
    return new (std::nothrow) quiz::SimpleMM;
}

static_assert(std::is_same_v<decltype(quiz_make_sound_player), quiz::MakeSoundPlayer>);
