#pragma once

#include <string_view>

namespace quiz {

inline constexpr std::string_view kMessageTitle = "Want To Be A Quiztycoon";

inline constexpr std::string_view kCorrectMessage = "That is correct, click OK to continue!";
inline constexpr std::string_view kCorrectMessageB = "That is correct! Click OK to continue!";
inline constexpr std::string_view kWinMessage = "You have won one billion dollars playing Quiztycoon!";
inline constexpr std::string_view kWrongMessageStart = "I'm sorry, that selection is incorrect - the correct answer is ";
inline constexpr std::string_view kWrongMessageEnd = ". Please try again.";
inline constexpr std::string_view kWalkAwayMessageStart = "Congratulations! You walked away with ";
inline constexpr std::string_view kTimeOutMessage = "You have run out of time... Please try again.";

inline constexpr std::string_view kFullTime = "45";

} // namespace quiz
