#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

// The shape of "data.dat" that the game, the counter and the question tool all rely on.
inline constexpr std::string_view questionTableName = "Questions";
inline constexpr std::array<std::string_view, 5> textColumnNames = {"Question", "A", "B", "C", "D"};
inline constexpr std::size_t letterPosition = 5;   // the letter is read by its position only

// A game plays one set: rows StartRow to StartRow + 8, StartRow being the set number times 9.
inline constexpr std::size_t questionsPerSet = 9;
inline constexpr int setsPlayed = 4;   // the counter runs 0 to 3, then starts again
inline constexpr std::size_t rowsPlayed = setsPlayed * questionsPerSet;

} // namespace quiz
