/*
 * Trims the text, then maps it one code point at a time through fixed ranges into a new string, so
 * no locale has a say in which answers count as equal.
 */
#include "CaselessKey.h"

#include "XmlSpace.h"
#include "jet/Utf8.h"

namespace quiz::questions::import {
namespace {

char32_t lowerCase(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))   // ASCII, Latin-1
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {   // Latin Extended-A: pairs, the capital first
        // In these stretches the capitals are odd, so U+0139 goes to U+013A; in the rest of the
        // block they are even, so U+0100 goes to U+0101.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return c % 2 == 1 ? c + 1 : c;
        if (c == 0x178)
            return 0xFF;
        // The pair rule below would turn these into unrelated neighbours.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        return c % 2 == 0 ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)   // Greek capitals
        return c + 0x20;
    // Capital sigma becomes U+03C3, so the final form must too, or a word in capitals would not
    // match its small-letter spelling.
    if (c == 0x3C2)   // final sigma
        return 0x3C3;
    if (c >= 0x410 && c <= 0x42F)   // Cyrillic
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

} // namespace

std::string caselessKey(std::string_view text)
{
    text = withoutXmlSpace(text);
    std::string key;
    key.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const std::optional<char32_t> cp = jet::nextUtf8CodePoint(text, pos))
            jet::appendUtf8(key, lowerCase(*cp));
        else
            key += text[pos++];
    }
    return key;
}

} // namespace quiz::questions::import
