/*
 * Wording of the game's messages, held as compile-time constants that including files share as one
 * definition.
 */
#pragma once

#include <string_view>

namespace quiz {

inline constexpr std::string_view messageTitle = "Want To Be A Quiztycoon";

inline constexpr std::string_view correctMessage = "That is correct, click OK to continue!";
// Differs from correctMessage only in punctuation, so a comparison against one fails on the other.
inline constexpr std::string_view correctMessageB = "That is correct! Click OK to continue!";
inline constexpr std::string_view winMessage = "You have won one billion dollars playing Quiztycoon!";
// Ends in a space so the answer can follow directly: with "Paris" and then wrongMessageEnd it
// reads "the correct answer is Paris. Please try again."
inline constexpr std::string_view wrongMessageStart = "I'm sorry, that selection is incorrect - the correct answer is ";
inline constexpr std::string_view wrongMessageEnd = ". Please try again.";
inline constexpr std::string_view walkAwayMessageStart = "Congratulations! You walked away with ";
// After a message about the player's own question file, kept apart from the program's.
inline constexpr std::string_view shippedQuestionsHint =
    "To play the shipped questions again, run: quiztycoon-questions use --shipped";
inline constexpr std::string_view timeOutMessage = "You have run out of time... Please try again.";

} // namespace quiz
