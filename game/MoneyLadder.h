#pragma once

#include "QuestionFile.h"

#include <array>
#include <string_view>

namespace quiz {

// A game ends with the last question of its set.
inline constexpr int lastQuestion = static_cast<int>(questionsPerSet);

// The winnings text a right answer to question n puts into txtMoney, at index n - 1.
inline constexpr std::array<std::string_view, lastQuestion> moneyLadder{
    "$100", "$250", "$500", "$1000", "$10,000", "$100,000", "$1,000,000", "$10,000,000", "$1 BILLION",
};

} // namespace quiz
