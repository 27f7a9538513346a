#pragma once

#include "SoundPlayer.h"

namespace quiz {

// The one symbol the sound module exports: it makes the real player, or returns null when it
// cannot. The caller owns the player, and keeps the module loaded for as long as the player lives.
using MakeSoundPlayer = SoundPlayer*();
inline constexpr char makeSoundPlayerSymbol[] = "quiz_make_sound_player";

} // namespace quiz
