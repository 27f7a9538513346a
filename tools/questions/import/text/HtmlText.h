#pragma once

#include "text/PlayerText.h"

#include <string_view>

namespace quiz::questions::import::text {

// The text of an HTML fragment: character references decoded, tags removed, line breaks and the
// ends of blocks (paragraphs, list items, table rows, headings ...) as one space, blanks
// collapsed, comments and the contents of <script> and <style> dropped.
PlayerText htmlToText(std::string_view html);

} // namespace quiz::questions::import::text
