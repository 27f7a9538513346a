/*
 * Decodes short byte sequences under a given format version and compares the result with expected
 * UTF-8, one named test per table entry.
 */
#include "jet/reader/TextDecoder.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <vector>

namespace quiz::jet {
namespace {

struct TextCase {
    const char* name;
    Version version;
    std::vector<std::uint8_t> bytes;
    const char* utf8;
};

using test::PrintTo;

class TextDecoderTest : public ::testing::TestWithParam<TextCase> {};

// Text in each stored form must come out as the same UTF-8, whatever mix of runs it uses; broken
// UTF-16 must still give valid UTF-8.
TEST_P(TextDecoderTest, GivesUtf8)
{
    EXPECT_EQ(decodeText(ByteView(GetParam().bytes), GetParam().version), GetParam().utf8);
}

// Compressed text opens with FF FE and holds one byte a character until a 0 switches to UTF-16;
// the next 0 switches back. In the mixed case 'a' is one byte, 0 switches, AC 20 gives U+20AC, 01
// 04 gives U+0401, 0 switches back and 'b' is one byte again. A last byte with no partner in a
// UTF-16 run is dropped.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextDecoderTest,
    ::testing::Values(
        TextCase{"Jet3Windows1252", Version::Jet3, {0x80, 'a', 0xE4, 0x9F}, "\u20ACa\u00E4\u0178"},
        TextCase{"Jet4Utf16", Version::Jet4, {'a', 0, 0xAC, 0x20}, "a\u20AC"},
        TextCase{"Jet4Compressed", Version::Ace, {0xFF, 0xFE, 'a', 0xE4}, "a\u00E4"},
        TextCase{"Jet4CompressedThenUtf16ThenCompressed", Version::Jet4,
                 {0xFF, 0xFE, 'a', 0, 0xAC, 0x20, 0x01, 0x04, 0, 'b'}, "a\u20AC\u0401b"},
        TextCase{"Jet4SurrogatePair", Version::Jet4, {0x3D, 0xD8, 0x00, 0xDE}, "\U0001F600"},
        TextCase{"Jet4LoneSurrogates", Version::Jet4, {0x3D, 0xD8, 'a', 0, 0x00, 0xDE}, "\uFFFDa\uFFFD"},
        TextCase{"Jet4OddTrailingByte", Version::Jet4, {'a', 0, 'b'}, "a"},
        TextCase{"Jet4CompressedOddTrailingByte", Version::Jet4, {0xFF, 0xFE, 'a', 0, 'b'}, "a"},
        TextCase{"Jet4Empty", Version::Jet4, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::jet
