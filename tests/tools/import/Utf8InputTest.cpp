#include "NamedCase.h"
#include "Utf8Input.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

namespace quiz::questions::import {
namespace {

std::string readThrough(const std::string& bytes, Encoding encoding)
{
    std::stringbuf raw(bytes);
    Utf8Input in(raw, encoding);
    return {std::istreambuf_iterator<char>(&in), std::istreambuf_iterator<char>()};
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    Encoding encoding;
    std::string text;          // expected when `error` is empty
    std::string error = "";    // a part of the expected message
    int line = 0;
    int column = 0;
};

using quiz::test::PrintTo;

void expectRead(const Utf8Case& c)
{
    try {
        const std::string text = readThrough(c.bytes, c.encoding);
        EXPECT_TRUE(c.error.empty()) << "read; expected: " << c.error;
        EXPECT_EQ(text, c.text);
    } catch (const SourceError& e) {
        EXPECT_FALSE(c.error.empty()) << e.message();
        EXPECT_NE(e.message().find(c.error), std::string::npos) << e.message();
        EXPECT_EQ(e.line(), c.line) << e.message();
        EXPECT_EQ(e.column(), c.column) << e.message();
    }
}

constexpr auto utf8 = Encoding::Utf8;
constexpr auto latin1 = Encoding::Latin1;
const std::string notUtf8 = "is not UTF-8: byte ";
const std::string hint = "if the file is Latin-1, give --encoding latin1";

class Utf8InputTest : public testing::TestWithParam<Utf8Case> {};

// Guards the text readers' way in: UTF-8 passed through untouched once checked, the byte-order
// mark dropped only at the start, every ill-formed sequence (overlong, surrogate, past U+10FFFF,
// cut short, stray) refused at its line and column with the Latin-1 hint, Latin-1 turned into
// UTF-8, and NUL bytes and UTF-16 refused.
TEST_P(Utf8InputTest, PassesUtf8OrNamesTheByte) { expectRead(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8InputTest,
    testing::Values(
        Utf8Case{"Utf8Unchanged", "Gr\xC3\xBC\xC3\x9F""e\r\n\xE6\x97\xA5 \xF0\x9D\x84\x9E\n", utf8,
                 "Gr\xC3\xBC\xC3\x9F""e\r\n\xE6\x97\xA5 \xF0\x9D\x84\x9E\n"},
        Utf8Case{"Empty", "", utf8, ""},
        Utf8Case{"ByteOrderMarkDropped", "\xEF\xBB\xBFQ?", utf8, "Q?"},
        Utf8Case{"ByteOrderMarkAlone", "\xEF\xBB\xBF", utf8, ""},
        Utf8Case{"ByteOrderMarkKeptAfterTheStart", "a\xEF\xBB\xBF", utf8, "a\xEF\xBB\xBF"},
        Utf8Case{"Latin1Byte", "caf\xE9 au lait", utf8, "", notUtf8 + "0xE9", 1, 4},
        Utf8Case{"LineAndColumnInCharacters", "a\nb\n\xC3\xA9t\xC3\xA9\xFF", utf8, "", notUtf8 + "0xFF", 3, 4},
        Utf8Case{"HintForLatin1", "\xE9", utf8, "", hint, 1, 1},
        Utf8Case{"StrayContinuationByte", "ab\x80", utf8, "", notUtf8 + "0x80", 1, 3},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", utf8, "", notUtf8 + "0xC0", 1, 1},
        Utf8Case{"OverlongThreeBytes", "x\xE0\x80\xAF", utf8, "", notUtf8 + "0xE0", 1, 2},
        Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", utf8, "", notUtf8 + "0xF0", 1, 1},
        Utf8Case{"Surrogate", "\xED\xA0\x80", utf8, "", notUtf8 + "0xED", 1, 1},
        Utf8Case{"PastU10FFFF", "\xF4\x90\x80\x80", utf8, "", notUtf8 + "0xF4", 1, 1},
        Utf8Case{"CutShortAtTheEnd", "abc\xE2\x82", utf8, "", notUtf8 + "0xE2", 1, 4},
        Utf8Case{"CutShortByAnAsciiByte", "\xE2\x82(", utf8, "", notUtf8 + "0xE2", 1, 1},
        Utf8Case{"Nul", std::string("ab\ncd\0e", 7), utf8, "", "a NUL byte", 2, 3},
        Utf8Case{"NulInLatin1", std::string("\xE9\0", 2), latin1, "", "a NUL byte", 1, 2},
        Utf8Case{"Utf16", std::string("\xFF\xFEQ\0", 4), utf8, "", "UTF-16", 1, 1},
        Utf8Case{"Latin1ToUtf8", "caf\xE9 \xFF\x80 A\n", latin1, "caf\xC3\xA9 \xC3\xBF\xC2\x80 A\n"},
        Utf8Case{"Latin1WithAByteOrderMark", "\xEF\xBB\xBFx", latin1, "", "leave out --encoding latin1", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the seam between two reads: a character split by it passes whole, a bad one is named at
// its own line and column, one cut off by the end of the file too, and Latin-1 doubling a whole
// read fits.
TEST(Utf8InputChunks, CharactersAcrossReads)
{
    constexpr std::size_t chunk = Utf8Input::chunkSize;
    const std::string clef = "\xF0\x9D\x84\x9E";
    for (std::size_t before = 1; before <= 3; ++before) {
        const std::string split = std::string(chunk - before, 'a') + clef + "b";
        expectRead({"SplitCharacter", split, utf8, split});
    }
    // 9 lines of "line\n", then x's up to one byte before the seam: "\xE2\x82" across it, then "(".
    std::string lines;
    for (int i = 0; i < 9; ++i)
        lines += "line\n";
    const std::size_t xs = chunk - 1 - lines.size();
    expectRead({"BadAcrossTheSeam", lines + std::string(xs, 'x') + "\xE2\x82(", utf8, "", notUtf8 + "0xE2", 10,
                static_cast<int>(xs) + 1});
    expectRead({"CutShortAtTheSeam", std::string(chunk - 1, 'a') + "\xE2", utf8, "", notUtf8 + "0xE2", 1,
                static_cast<int>(chunk)});
    std::string doubled;
    for (std::size_t i = 0; i < chunk + 1; ++i)
        doubled += "\xC3\xA9";
    expectRead({"Latin1WholeRead", std::string(chunk + 1, '\xE9'), latin1, doubled});
}

} // namespace
} // namespace quiz::questions::import
