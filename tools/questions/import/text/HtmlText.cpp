#include "text/HtmlText.h"

#include "text/CharacterReference.h"
#include "text/CollapsedText.h"
#include "text/HtmlTag.h"
#include "text/MediaReference.h"
#include "text/WordList.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quiz::questions::import::text {
namespace {

// Elements a browser sets on a line of their own, so that the words on either side stay apart.
constexpr auto lineElements = std::to_array<std::string_view>({
    "address", "article", "aside", "blockquote", "br", "caption", "center", "dd", "details", "dialog",
    "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1",
    "h2", "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "legend", "li",
    "main", "menu", "nav", "ol", "option", "p", "pre", "section", "summary", "table",
    "tbody", "td", "tfoot", "th", "thead", "tr", "ul",
});

// Elements whose contents are code for the browser, not text.
constexpr auto codeElements = std::to_array<std::string_view>({"script", "style"});

// Past a comment whose "<!--" stands at `pos`; HTML5 also ends one at "--!>", and takes "<!-->"
// and "<!--->" as empty ones.
std::size_t commentEnd(std::string_view html, std::size_t pos)
{
    const std::size_t body = pos + 4;
    if (html.substr(body).starts_with(">"))
        return body + 1;
    if (html.substr(body).starts_with("->"))
        return body + 2;
    for (std::size_t at = html.find("--", body); at != std::string_view::npos; at = html.find("--", at + 1)) {
        if (html.substr(at + 2).starts_with(">"))
            return at + 3;
        if (html.substr(at + 2).starts_with("!>"))
            return at + 4;
    }
    return html.size();
}

// Past the end tag of the code element `name`, whose contents start at `pos`.
std::size_t codeEnd(std::string_view html, std::size_t pos, std::string_view name)
{
    for (std::size_t at = html.find("</", pos); at != std::string_view::npos; at = html.find("</", at + 2))
        if (startsWithTagName(html.substr(at + 2), name))
            return at + tagAt(html.substr(at))->length;
    return html.size();
}

// Past markup that starts with '<' at `pos`, noting what it means for the text; `pos` itself when
// the '<' is a plain character.
std::size_t skipMarkup(std::string_view html, std::size_t pos, CollapsedText& out, bool& media)
{
    const std::string_view rest = html.substr(pos);
    if (rest.starts_with("<!--"))
        return commentEnd(html, pos);
    if (const auto tag = tagAt(rest)) {
        if (isListed(lineElements, tag->lowerName))
            out.blank();
        if (tag->endTag)
            return pos + tag->length;
        media = media || isMediaElement(tag->lowerName);
        if (isListed(codeElements, tag->lowerName))
            return codeEnd(html, pos + tag->length, tag->lowerName);
        return pos + tag->length;
    }
    // A doctype, a processing instruction or a broken end tag: HTML5 ignores it up to its '>'.
    if (rest.starts_with("<!") || rest.starts_with("<?") || (rest.starts_with("</") && rest.size() > 2)) {
        const std::size_t close = html.find('>', pos);
        return close == std::string_view::npos ? html.size() : close + 1;
    }
    return pos;
}

} // namespace

PlayerText htmlToText(std::string_view html)
{
    CollapsedText out;
    bool media = false;
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::size_t markup = std::min(html.find_first_of("<&", pos), html.size());
        out.append(html.substr(pos, markup - pos));
        pos = markup;
        if (pos == html.size())
            break;
        if (html[pos] == '&') {
            const auto reference = decodeCharacterReference(html.substr(pos));
            out.append(reference ? std::string_view(reference->text) : "&");
            pos += reference ? reference->length : 1;
            continue;
        }
        const std::size_t after = skipMarkup(html, pos, out, media);
        if (after == pos) {
            out.append("<");
            ++pos;
        } else {
            pos = after;
        }
    }
    return {std::move(out).take(), media};
}

} // namespace quiz::questions::import::text
