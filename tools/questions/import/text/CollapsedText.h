#pragma once

#include <string>
#include <string_view>

namespace quiz::questions::import::text {

// Text put together in pieces as a label shows it: each run of blanks (space, tab, CR, LF, form
// feed, no-break space) becomes one space, and none is left at either end.
class CollapsedText {
public:
    void append(std::string_view utf8);
    void blank() { m_blankPending = true; }
    std::string take() && { return std::move(m_text); }

private:
    std::string m_text;
    bool m_blankPending = false;
};

// `utf8` with its blanks collapsed.
std::string collapseBlanks(std::string_view utf8);

} // namespace quiz::questions::import::text
