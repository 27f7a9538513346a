/*
 * Copies each word in one piece and keeps a run of blanks only as a pending flag, which becomes a
 * space when the next word arrives. The flag outlives the call, so "a " followed by " b" gives "a
 * b".
 */
#include "text/CollapsedText.h"

namespace quiz::questions::import::text {
namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";

// The length of the blank at `pos`; 0 when there is none.
std::size_t blankAt(std::string_view utf8, std::size_t pos)
{
    const char c = utf8[pos];
    if (static_cast<unsigned char>(c) > ' ' && c != noBreakSpace[0])
        return 0;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f')
        return 1;
    return utf8.substr(pos, noBreakSpace.size()) == noBreakSpace ? noBreakSpace.size() : 0;
}

} // namespace

void CollapsedText::append(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t end = pos;
        while (end < utf8.size() && blankAt(utf8, end) == 0)
            ++end;
        if (end > pos) {
            // With no text yet the pending blank is dropped, and one after the last word is never
            // written.
            if (m_blankPending && !m_text.empty())
                m_text += ' ';
            m_blankPending = false;
            m_text.append(utf8.substr(pos, end - pos));
        }
        for (std::size_t blank; end < utf8.size() && (blank = blankAt(utf8, end)) > 0; end += blank)
            m_blankPending = true;
        pos = end;
    }
}

std::string collapseBlanks(std::string_view utf8)
{
    CollapsedText text;
    text.append(utf8);
    return std::move(text).take();
}

} // namespace quiz::questions::import::text
