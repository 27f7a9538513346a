#pragma once

#include <string_view>

namespace quiz::questions::import::text {

// Whether `word` is one of `words`, a short list of string_views looked through for every word
// or tag of a bank: most differ in length or first letter, and are passed without a compare.
constexpr bool isListed(const auto& words, std::string_view word)
{
    for (const std::string_view listed : words)
        if (listed.size() == word.size() && !word.empty() && listed[0] == word[0] && listed == word)
            return true;
    return false;
}

} // namespace quiz::questions::import::text
