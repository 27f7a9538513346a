#pragma once

#include "ImportedQuestion.h"

#include <string>

namespace quiz::questions::import::text {

struct PlayerText {
    std::string text;            // one line, blanks collapsed, no markup
    bool refersToMedia = false;  // a picture, a sound or a stored file that the game cannot show
};

// What a player is to see of a source text. HTML (Moodle's auto format too, whose line breaks
// are blanks like HTML's) loses its markup; markdown its emphasis marks; plain text only has its
// blanks collapsed.
PlayerText playerText(const SourceText& source);

} // namespace quiz::questions::import::text
