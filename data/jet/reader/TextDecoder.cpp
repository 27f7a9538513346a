/*
 * Turns stored text into UTF-8, choosing by version and then by the leading marker between
 * Windows-1252, compressed and plain UTF-16 decoding. Both UTF-16 paths feed their units through a
 * Utf16Sink, which holds back a high surrogate until the next unit shows whether it has a partner.
 * finish() has to follow the last put(), or a surrogate still held would be lost.
 */
#include "jet/reader/TextDecoder.h"

#include "jet/Cp1252.h"
#include "jet/Layout.h"
#include "jet/Utf8.h"

#include <algorithm>
#include <string_view>

namespace quiz::jet {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Joins surrogate pairs; a lone surrogate becomes U+FFFD rather than invalid UTF-8.
class Utf16Sink {
public:
    explicit Utf16Sink(std::string& out) : m_out(out) {}

    void put(char16_t unit)
    {
        if (m_high != 0) {
            const char16_t high = m_high;
            m_high = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                appendUtf8(m_out, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            // The held surrogate had no partner; the present unit is still handled below, as it
            // may start a pair itself.
            appendUtf8(m_out, replacementCharacter);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            m_high = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            appendUtf8(m_out, replacementCharacter);
        else
            appendUtf8(m_out, unit);
    }

    void finish()
    {
        if (m_high != 0)
            appendUtf8(m_out, replacementCharacter);
        m_high = 0;
    }

private:
    std::string& m_out;
    char16_t m_high = 0;
};

// After the marker, 41 00 B1 03 00 42 reads as A, a switch, U+03B1, a switch, B. The switch is
// looked for only where a character starts, so the high byte of 41 00 within a UTF-16 run is not
// taken for one.
std::string decodeCompressed(ByteView bytes)
{
    std::string out;
    Utf16Sink sink(out);
    bool compressed = true;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes.u8(i) == compressedTextSwitch) {
            compressed = !compressed;
            ++i;
        } else if (compressed) {
            sink.put(bytes.u8(i));
            ++i;
        } else if (i + 1 < bytes.size()) {
            sink.put(bytes.u16(i));
            i += 2;
        } else {
            break;   // a lone trailing byte holds no character
        }
    }
    sink.finish();
    return out;
}

std::string decodeUtf16(ByteView bytes)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    Utf16Sink sink(out);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sink.put(bytes.u16(i));
    sink.finish();
    return out;
}

} // namespace

std::string decodeText(ByteView bytes, Version version)
{
    const auto data = bytes.span();
    if (version == Version::Jet3)
        return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    const auto& marker = compressedTextMarker;
    if (data.size() >= marker.size() && std::equal(marker.begin(), marker.end(), data.begin()))
        return decodeCompressed(bytes.sub(marker.size(), bytes.size() - marker.size()));
    return decodeUtf16(bytes);
}

} // namespace quiz::jet
