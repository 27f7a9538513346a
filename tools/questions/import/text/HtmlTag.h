#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::questions::import::text {

struct HtmlTag {
    std::string lowerName;
    bool endTag = false;
    std::size_t length = 0;   // bytes up to and with its '>', or to the end of the text
};

// The start or end tag that the '<' at the start of `html` opens, as HTML5 reads it: a letter
// must follow "<" or "</", and a '>' inside a quoted attribute value does not end the tag.
// nullopt when that '<' opens no tag.
std::optional<HtmlTag> tagAt(std::string_view html);

// Whether `html` starts with the tag name `lowerName`, in any case, and the name ends there. Looks
// no further than the name, so that a search for one tag through a long text stays linear.
bool startsWithTagName(std::string_view html, std::string_view lowerName);

} // namespace quiz::questions::import::text
