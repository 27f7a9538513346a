/*
 * Reads tags straight from the bytes, without building a tree. tagAt collects the lowered name and
 * leaves the attributes to tagEnd, which looks only for the closing '>'; startsWithTagName
 * compares a name alone and never scans the attributes.
 */
#include "text/HtmlTag.h"

namespace quiz::questions::import::text {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isTagBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Past the '>' that ends the tag whose attributes start at `pos`.
std::size_t tagEnd(std::string_view html, std::size_t pos)
{
    while (pos < html.size()) {
        const char c = html[pos++];
        if (c == '>')
            return pos;
        if (c != '=')
            continue;
        // A quote counts only as the first thing after '=' and blanks. In <a title="x>y"> the
        // first '>' is therefore skipped, while a stray quote elsewhere hides nothing.
        while (pos < html.size() && isTagBlank(html[pos]))
            ++pos;
        if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
            const std::size_t close = html.find(html[pos], pos + 1);
            // A quote that is never closed takes the rest of the text into the tag.
            pos = close == std::string_view::npos ? html.size() : close + 1;
        }
    }
    return html.size();
}

} // namespace

std::optional<HtmlTag> tagAt(std::string_view html)
{
    HtmlTag tag;
    // The caller has found the '<' already; it is not checked here.
    std::size_t pos = 1;
    tag.endTag = pos < html.size() && html[pos] == '/';
    if (tag.endTag)
        ++pos;
    if (pos >= html.size() || !isAsciiLetter(html[pos]))
        return std::nullopt;
    for (; pos < html.size() && !isTagBlank(html[pos]) && html[pos] != '/' && html[pos] != '>'; ++pos)
        tag.lowerName += lower(html[pos]);
    tag.length = tagEnd(html, pos);
    return tag;
}

bool startsWithTagName(std::string_view html, std::string_view lowerName)
{
    if (html.size() < lowerName.size())
        return false;
    for (std::size_t i = 0; i < lowerName.size(); ++i)
        if (lower(html[i]) != lowerName[i])
            return false;
    // A name cut off by the end of the text still counts, as it does in tagAt.
    if (html.size() == lowerName.size())
        return true;
    const char after = html[lowerName.size()];
    return isTagBlank(after) || after == '/' || after == '>';
}

} // namespace quiz::questions::import::text
