#pragma once

#include "jet/Format.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

// The shape of "data.dat" that the game, the counter, the question tool and its importers all
// rely on: one table, the five texts in columns found by name, the letter at position 5.
inline constexpr std::string_view questionTableName = "Questions";

// The answers' letters: the letter column holds exactly one of them, and each answer's column
// bears its letter as its name.
inline constexpr std::array<std::string_view, 4> answerLetters = {"A", "B", "C", "D"};
inline constexpr std::array<std::string_view, 5> textColumnNames = {"Question", answerLetters[0], answerLetters[1],
                                                                    answerLetters[2], answerLetters[3]};
inline constexpr std::size_t letterPosition = 5;   // the letter is read by its position only

// The columns as the question tool writes them, in table order: the texts, then the letter under
// a name of its own, which the game never reads.
inline constexpr std::array<std::string_view, 6> questionColumnNames = {
    textColumnNames[0], textColumnNames[1], textColumnNames[2], textColumnNames[3], textColumnNames[4], "Answer"};
static_assert(questionColumnNames.size() == letterPosition + 1);

// Every text fits the widest column Jet has.
inline constexpr std::size_t maxTextLength = jet::maxTextWidth;

// A game plays one set: rows StartRow to StartRow + 8, StartRow being the set number times 9.
inline constexpr std::size_t questionsPerSet = 9;
inline constexpr int setsPlayed = 4;   // the counter runs 0 to 3, then starts again
inline constexpr std::size_t rowsPlayed = setsPlayed * questionsPerSet;

} // namespace quiz
