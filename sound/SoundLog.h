#pragma once

#include <QLoggingCategory>

namespace quiz {

// Where the sound says, once, why the game is silent: "quiz.sound". The game's loader and the
// sound module each hold their own copy of it.
inline const QLoggingCategory& lcSound()
{
    static const QLoggingCategory category("quiz.sound");
    return category;
}

} // namespace quiz
