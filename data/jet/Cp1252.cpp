/*
 * Converts text between Windows-1252 and UTF-8, using one table for the byte values 0x80 to 0x9F;
 * every other byte equals its code point. Decoding indexes the table, while encoding and the
 * search for an unstorable character both go through toCp1252, so they agree on which characters
 * have a byte.
 */
#include "jet/Cp1252.h"

#include "jet/Utf8.h"

#include <array>
#include <cstdint>

namespace quiz::jet {
namespace {

// 0x80 to 0x9F; the five bytes Windows leaves undefined map to the C1 control of the same value.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> toCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // The position in the table gives the byte: U+2019 is at index 18, so it becomes 0x92. U+0081
    // is listed and keeps its value, but U+0080 is not, so it has no byte.
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test
        // without this cast.
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? highControls[b - 0x80] : b);
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // ASCII is itself, and most text is ASCII: copy it in runs.
        const std::size_t ascii = pos;
        while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80)
            ++pos;
        out.append(utf8, ascii, pos - ascii);
        if (pos == utf8.size())
            break;
        const auto cp = nextUtf8CodePoint(utf8, pos);
        if (!cp)
            return std::nullopt;
        const auto byte = toCp1252(*cp);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

std::optional<char32_t> firstOutsideCp1252(std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = nextUtf8CodePoint(utf8, pos);
        // Malformed text ends the search with the same nullopt as text that fits.
        if (!cp)
            return std::nullopt;
        if (!toCp1252(*cp))
            return cp;
    }
    return std::nullopt;
}

} // namespace quiz::jet
