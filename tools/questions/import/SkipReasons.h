#pragma once

#include <string_view>

// Why a question of a bank is no row of the game. The summary groups skips by these texts, so a
// reason is always one of them, word for word; what varies goes in the skip's detail.
namespace quiz::questions::import::skip_reason {

// Given by the readers: a kind of question the game never takes.
inline constexpr std::string_view trueFalse = "a true/false question";
inline constexpr std::string_view shortAnswer = "a short-answer question";
inline constexpr std::string_view numerical = "a numerical question";
inline constexpr std::string_view matching = "a matching question";
inline constexpr std::string_view essay = "an essay question";
inline constexpr std::string_view cloze = "a cloze question";
inline constexpr std::string_view description = "a description, not a question";
inline constexpr std::string_view severalChoices = "more than one answer may be chosen";
inline constexpr std::string_view fewDistractors = "fewer than three other answers in its lesson";
// Other Moodle types: "a <type> question", the type as Moodle writes it ("a calculated question").

// Given by a reader that sees media outside the text, and by the rules for media in the text.
inline constexpr std::string_view media = "it refers to an image or other media";

// Given by the rules every format shares.
inline constexpr std::string_view notFourAnswers = "not four answers";
inline constexpr std::string_view noneFullyRight = "no answer is fully right";
inline constexpr std::string_view severalFullyRight = "more than one answer is fully right";
inline constexpr std::string_view partialCredit = "partial credit";
inline constexpr std::string_view repeatedAnswer = "two answers are the same";
inline constexpr std::string_view emptyQuestion = "an empty question";
inline constexpr std::string_view emptyAnswer = "an empty answer";
inline constexpr std::string_view tooLong = "a text too long for the game";

} // namespace quiz::questions::import::skip_reason
