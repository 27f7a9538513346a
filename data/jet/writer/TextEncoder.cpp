/*
 * Turns UTF-8 into the bytes a text cell or name is stored as, along with its length in stored
 * characters. Jet 3 gets one Windows-1252 byte a character. Jet 4 gets UTF-16, or a marker and one
 * byte a character where that is allowed and shorter. Text that cannot be stored throws TextFault
 * rather than being altered.
 */
#include "jet/writer/TextEncoder.h"

#include "jet/Bytes.h"
#include "jet/Cp1252.h"
#include "jet/Layout.h"
#include "jet/Utf8.h"

#include <algorithm>

namespace quiz::jet {
namespace {

// Shorter texts gain nothing from the two marker bytes.
constexpr std::size_t minCompressedLength = 3;

char32_t nextCodePoint(std::string_view utf8, std::size_t& pos)
{
    const auto cp = nextUtf8CodePoint(utf8, pos);
    if (!cp)
        throw TextFault{TextFault::Kind::NotUtf8};
    return *cp;
}

EncodedText encodeJet4(std::string_view utf8, bool compressible)
{
    // Plain ASCII without NUL compresses to itself: skip the decoding.
    const bool plainAscii = std::ranges::all_of(utf8, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x01 && byte <= 0x7F;
    });
    // Two marker bytes plus one a character: "abc" takes 5 bytes instead of 6, while "ab" would
    // take 4 either way.
    if (compressible && plainAscii && utf8.size() >= minCompressedLength) {
        EncodedText text;
        text.bytes.reserve(compressedTextMarker.size() + utf8.size());
        text.bytes.assign(compressedTextMarker.begin(), compressedTextMarker.end());
        text.bytes += utf8;
        text.length = utf8.size();
        return text;
    }
    std::u32string codePoints;
    codePoints.reserve(utf8.size());
    bool fitsOneByte = compressible;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, pos);
        // One misfit rules out the short form for the whole text. The byte is the code point
        // itself, not its Windows-1252 code, so the euro sign (U+20AC) does not fit.
        fitsOneByte = fitsOneByte && cp >= 0x01 && cp <= 0xFF;
        codePoints += cp;
    }

    EncodedText text;
    if (fitsOneByte && codePoints.size() >= minCompressedLength) {
        text.bytes.reserve(codePoints.size() + compressedTextMarker.size());
        text.bytes.assign(compressedTextMarker.begin(), compressedTextMarker.end());
        for (const char32_t cp : codePoints)
            text.bytes += static_cast<char>(cp);
        text.length = codePoints.size();
        return text;
    }
    // UTF-16 that begins with U+FEFF would read as the compressed marker; the marker and a switch
    // to two-byte characters keep it.
    if (!codePoints.empty() && codePoints.front() == 0xFEFF) {
        // Needed even when compressible is false. The length counts neither marker nor switch.
        text.bytes.assign(compressedTextMarker.begin(), compressedTextMarker.end());
        text.bytes += static_cast<char>(compressedTextSwitch);
    }
    text.bytes.reserve(text.bytes.size() + codePoints.size() * 2);
    for (const char32_t cp : codePoints) {
        if (cp < 0x10000) {
            appendLittleEndian(text.bytes, cp, 2);
            ++text.length;
        } else {
            // A surrogate pair counts as two characters: U+1F600 leaves 0xF600, which splits into
            // 0xD83D and 0xDE00.
            appendLittleEndian(text.bytes, 0xD800 + ((cp - 0x10000) >> 10), 2);
            appendLittleEndian(text.bytes, 0xDC00 + ((cp - 0x10000) & 0x3FF), 2);
            text.length += 2;
        }
    }
    return text;
}

// Only on failure: finds the first character that has no Windows-1252 byte.
[[noreturn]] void throwJet3Fault(std::string_view utf8)
{
    // Malformed input is ruled out first, so the search for an unmappable character runs on valid
    // UTF-8.
    if (firstInvalidUtf8(utf8))
        throw TextFault{TextFault::Kind::NotUtf8};
    throw TextFault{TextFault::Kind::NotInCodePage, firstOutsideCp1252(utf8).value_or(0)};
}

} // namespace

EncodedText encodeText(std::string_view utf8, Version format, bool compressible)
{
    if (format == Version::Jet4)
        return encodeJet4(utf8, compressible);
    auto bytes = utf8ToCp1252(utf8);
    if (!bytes)
        throwJet3Fault(utf8);
    // Taken before the move below empties the string.
    const std::size_t length = bytes->size();
    return EncodedText{std::move(*bytes), length};
}

} // namespace quiz::jet
