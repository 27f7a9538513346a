/*
 * Converts between UTF-8 and code points. The three reading functions share decodeAt, which judges
 * one sequence and reports length 0 for a malformed one; they differ in what they do then: return
 * nothing, return the offset, or substitute a character and go on. utf16Length counts over
 * decodeUtf8's result, so it takes on that substitution.
 */
#include "jet/Utf8.h"

#include <cstdio>

namespace quiz::jet {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;   // 0 when the bytes at the position are malformed
};

// `pos` must lie inside `s`, because the lead byte is read before any check.
Decoded decodeAt(std::string_view s, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80)
        return {lead, 1};
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
    // 0xF5 upwards would exceed U+10FFFF, so none of them may lead.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (length == 0 || s.size() - pos < length)
        return {0, 0};
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    // Two-byte forms need no test here, as the lead byte range already excludes their overlong
    // cases.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF)
        return {0, 0};
    return {cp, length};
}

} // namespace

std::optional<char32_t> nextUtf8CodePoint(std::string_view utf8, std::size_t& pos)
{
    const Decoded d = decodeAt(utf8, pos);
    if (d.length == 0)
        return std::nullopt;
    pos += d.length;
    return d.codePoint;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decodeAt(text, pos);
        if (d.length == 0)
            return pos;
        pos += d.length;
    }
    return std::nullopt;
}

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decodeAt(text, pos);
        if (d.length == 0) {   // callers validate first; never loop on bad bytes
            out.push_back(U'\uFFFD');
            // Steps one byte, not a whole sequence, so E2 82 41 gives two U+FFFD and then 'A'.
            ++pos;
            continue;
        }
        out.push_back(d.codePoint);
        pos += d.length;
    }
    return out;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    // Code points from 0x10000 take a surrogate pair, so U+1F600 counts as 2.
    for (const char32_t cp : decodeUtf8(text))
        units += cp >= 0x10000 ? 2 : 1;
    return units;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string codePointName(char32_t cp)
{
    char name[16];
    // The 04 is a minimum width: 0x1F600 prints all five digits.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

} // namespace quiz::jet
