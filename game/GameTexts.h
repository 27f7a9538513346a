#pragma once

#include <array>
#include <string_view>

namespace quiz {

inline constexpr std::string_view kMessageTitle = "Want To Be A Quiztycoon";

inline constexpr int kLastQuestion = 9;

// The winnings text a right answer to question n puts into txtMoney, at index n - 1.
inline constexpr std::array<std::string_view, kLastQuestion> kMoneyLadder{
    "$100", "$250", "$500", "$1000", "$10,000", "$100,000", "$1,000,000", "$10,000,000", "$1 BILLION",
};

inline constexpr std::string_view kCorrectMessage = "That is correct, click OK to continue!";
inline constexpr std::string_view kCorrectMessageB = "That is correct! Click OK to continue!";
inline constexpr std::string_view kWinMessage = "You have won one billion dollars playing Quiztycoon!";
inline constexpr std::string_view kWrongMessageStart = "I'm sorry, that selection is incorrect - the correct answer is ";
inline constexpr std::string_view kWrongMessageEnd = ". Please try again.";
inline constexpr std::string_view kWalkAwayMessageStart = "Congratulations! You walked away with ";
inline constexpr std::string_view kTimeOutMessage = "You have run out of time... Please try again.";

inline constexpr std::string_view kFullTime = "45";

} // namespace quiz
