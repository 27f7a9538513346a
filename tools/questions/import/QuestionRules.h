#pragma once

#include "ImportedQuestion.h"
#include "QuestionSkip.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>

namespace quiz::questions::import {

// A question the game can take, its texts as a player is to see them, in the source's order.
struct PlayableQuestion {
    std::string question;
    std::array<std::string, 4> answers;
    std::size_t right = 0;    // the answer that is fully right
    bool operator==(const PlayableQuestion&) const = default;
};

// The rules every format shares: a question is played when its reader found nothing against it,
// it has exactly four answers, one of them fully right and none of the others worth any credit,
// and its texts, once their markup is gone, are neither empty, nor the same twice, nor too long
// for a column, nor in need of a picture or a sound.
std::variant<PlayableQuestion, QuestionSkip> judgeQuestion(const SourceQuestion& question);

} // namespace quiz::questions::import
