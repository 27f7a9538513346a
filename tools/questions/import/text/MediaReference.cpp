/*
 * Looks for signs of media in names and raw text by plain searching, with one element list serving
 * both the parsed and the unparsed case.
 */
#include "text/MediaReference.h"

#include "text/HtmlTag.h"
#include "text/WordList.h"

#include <array>

namespace quiz::questions::import::text {
namespace {

constexpr auto mediaElements = std::to_array<std::string_view>({
    "audio", "embed", "iframe", "img", "object", "picture", "svg", "video",
});

} // namespace

bool isMediaElement(std::string_view lowerName)
{
    return isListed(mediaElements, lowerName);
}

bool hasMediaTag(std::string_view text)
{
    // A '<' at the very end leaves an empty rest, which matches no element. End tags such as
    // </video> do not match either, as their '/' comes before the name.
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1))
        for (const std::string_view element : mediaElements)
            if (startsWithTagName(text.substr(pos + 1), element))
                return true;
    return false;
}

bool mentionsStoredFile(std::string_view text)
{
    return text.find("@@PLUGINFILE@@") != std::string_view::npos;
}

} // namespace quiz::questions::import::text
