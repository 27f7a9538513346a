#include "text/CollapsedText.h"

namespace quiz::questions::import::text {
namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

} // namespace

void CollapsedText::append(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (isAsciiBlank(utf8[i])) {
            m_blankPending = true;
            continue;
        }
        if (utf8.substr(i).starts_with(noBreakSpace)) {
            m_blankPending = true;
            ++i;
            continue;
        }
        if (m_blankPending && !m_text.empty())
            m_text += ' ';
        m_blankPending = false;
        m_text += utf8[i];
    }
}

std::string collapseBlanks(std::string_view utf8)
{
    CollapsedText text;
    text.append(utf8);
    return std::move(text).take();
}

} // namespace quiz::questions::import::text
