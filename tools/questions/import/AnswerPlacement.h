#pragma once

#include "QuestionRules.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quiz::questions::import {

// Fixed, so that the same bank builds the same file unless the author asks for another seed.
inline constexpr std::uint64_t defaultShuffleSeed = 19;

// For each of A, B, C and D, the source's answer that stands there (from 0).
using AnswerOrder = std::array<std::size_t, 4>;

// A shuffle of the four answers that depends on the seed and the question's number alone, so that
// skipping one question does not move the answers of the next. The same on every platform: the
// engine is std::mt19937_64, whose output the standard fixes, and the draws are made here.
AnswerOrder shuffledOrder(std::uint64_t seed, std::size_t questionNumber);

// What the source's order of the answers means: the author's, the author's and not to be
// shuffled, or one the reader made up.
enum class SourceOrder { Authored, Kept, MadeUp };

SourceOrder sourceOrderOf(const SourceQuestion& question);

// Where the answers go. A kept order stays; an authored one stays when an answer speaks of the
// others ("all of the above") and is shuffled otherwise, so that a bank written right answer first
// does not make A always right. A made-up order is always shuffled, a phrase that speaks of the
// others ("none of the above") then put last; a lone word ("None") is just a word there.
AnswerOrder placeAnswers(const PlayableQuestion& question, SourceOrder sourceOrder, std::size_t questionNumber,
                         std::uint64_t seed);

} // namespace quiz::questions::import
