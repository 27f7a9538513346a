#pragma once

#include <cstddef>
#include <string_view>

namespace quiz::questions::import {

// XML's white space, which the formats read from XML do not count around a text.
inline constexpr std::string_view xmlSpace = " \t\r\n";

inline std::string_view withoutXmlSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(xmlSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(xmlSpace) - first + 1);
}

} // namespace quiz::questions::import
