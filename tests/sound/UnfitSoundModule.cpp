// Shared objects that load but are no sound module of the game: built once without the entry
// point, and once (QUIZ_WITH_ENTRY) with an entry point that makes no player.
#include "SoundPlayer.h"

#ifdef QUIZ_WITH_ENTRY
extern "C" __attribute__((visibility("default"))) quiz::SoundPlayer* quiz_make_sound_player()
{
    return nullptr;
}
#else
extern "C" __attribute__((visibility("default"))) int quiz_something_else()
{
    return 0;
}
#endif
