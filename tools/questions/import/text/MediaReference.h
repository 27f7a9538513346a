#pragma once

#include <string_view>

namespace quiz::questions::import::text {

// The game shows text only, so a question that needs a picture or a sound cannot be played.

// An element that shows a picture, a sound or another document (`lowerName` in lower case).
bool isMediaElement(std::string_view lowerName);

// A media element's start tag anywhere in `text`, as markup that lets HTML through has it.
bool hasMediaTag(std::string_view text);

// A link to a file stored beside the question, as Moodle writes it.
bool mentionsStoredFile(std::string_view text);

} // namespace quiz::questions::import::text
