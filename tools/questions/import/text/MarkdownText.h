#pragma once

#include <string>
#include <string_view>

namespace quiz::questions::import::text {

// The text of a markdown fragment without its emphasis marks (`*a*`, `**a**`, `_a_`, `__a__`, as
// CommonMark pairs them, so that snake_case and 2 * 3 stay as written) and with a backslash that
// escapes punctuation removed; blanks collapsed.
std::string markdownToText(std::string_view markdown);

// Markdown's image, `![alt](address)`.
bool hasMarkdownImage(std::string_view markdown);

} // namespace quiz::questions::import::text
