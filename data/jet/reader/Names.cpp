/*
 * Compares two names code point by code point, folding both sides to lower case, without building
 * converted copies.
 */
#include "jet/reader/Names.h"

#include "jet/Utf8.h"

#include <cstddef>

namespace quiz::jet {
namespace {

// The code point at `pos`, advancing past it; a malformed byte stands for itself.
char32_t nextCodePoint(std::string_view s, std::size_t& pos)
{
    if (const auto cp = nextUtf8CodePoint(s, pos))
        return *cp;
    // A stray byte 0xE9 therefore equals a well-formed U+00E9.
    return static_cast<unsigned char>(s[pos++]);
}

char32_t foldCase(char32_t cp)
{
    // 0xD7 is the multiplication sign, which has no lower case.
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
        return cp + 0x20;
    if ((cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) || (cp >= 0x410 && cp <= 0x42F))
        return cp + 0x20;
    // These Cyrillic capitals lie 0x50 below their small letters: 0x401 becomes 0x451.
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    return cp;
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j)))
            return false;
    // Both must be used up, or a prefix would match.
    return i == a.size() && j == b.size();
}

} // namespace quiz::jet
