/*
 * Checks how HTML from a question is turned into one line of plain text, and whether it is noticed
 * that the HTML shows media. Both answers come from a single call of htmlToText: one table-driven
 * suite compares its text, another its media flag. The text suite is instantiated twice, for
 * character references and for the folding of markup and blanks. A further test walks the entity
 * table itself and decodes each name directly, without the HTML layer.
 */
#include "NamedCase.h"
#include "text/CharacterReference.h"
#include "text/HtmlEntityTable.h"
#include "text/HtmlText.h"
#include "TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz::questions::import::text {
namespace {

// Shared by the two instantiations below, whose prefixes References and Folding keep their test
// names apart.
class HtmlTextTest : public testing::TestWithParam<TextCase> {};

// Guards against a player seeing "&eacute;" or markup in a question, against a reference decoded
// twice or too greedily, against text that merely looks like a reference being changed, against
// words run together where a line or block ended, and against hidden text (comments, scripts)
// becoming part of a question.
TEST_P(HtmlTextTest, GivesWhatABrowserShowsOnOneLine)
{
    // Only the text is compared here; the media flag has its own suite further down.
    EXPECT_EQ(htmlToText(GetParam().written).text, GetParam().shown);
}

// Expected texts are UTF-8 bytes in hex escapes. Such an escape takes in as many hex digits as
// follow it, so a case whose next letter is a to f or a digit needs its literal split in two.
// "&notit;" shows the prefix rule: no entity has that name, so the longest one allowed without a
// semicolon, "&not", is decoded and "it;" stays. "&ampamp;" gives "&amp;" because the result is
// not decoded again.
INSTANTIATE_TEST_SUITE_P(
    References, HtmlTextTest,
    testing::Values(
        TextCase{"NamedWithSemicolon", "Caf&eacute; &amp; cr&egrave;me", "Caf\xC3\xA9 & cr\xC3\xA8me"},
        TextCase{"NamedWithoutSemicolon", "Caf&eacute &copy 2024", "Caf\xC3\xA9 \xC2\xA9 2024"},
        TextCase{"UpperCaseLegacyName", "&AMP; &LT;", "& <"},
        TextCase{"NamesAreCaseSensitive", "&Lt; &lt;", "\xE2\x89\xAA <"},
        TextCase{"OnlyWithSemicolon", "&sup &supe; &sup2", "&sup \xE2\x8A\x87 \xC2\xB2"},
        TextCase{"TwoCodePoints", "&NotNestedGreaterGreater;", "\xE2\xAA\xA2\xCC\xB8"},
        TextCase{"LongestLegacyPrefix", "&notit; &notin;", "\xC2\xACit; \xE2\x88\x89"},
        TextCase{"LegacyPrefixBeforeLetters", "&ampamp; &copyright", "&amp; \xC2\xA9right"},
        TextCase{"DecodedOnce", "&amp;lt;b&amp;gt;", "&lt;b&gt;"},
        TextCase{"DecodedTextIsNoMarkup", "&lt;p&gt; starts a paragraph", "<p> starts a paragraph"},
        TextCase{"UnknownKeptAsWritten", "&foo; &xyz &", "&foo; &xyz &"},
        TextCase{"AmpersandBeforeBlank", "salt & pepper &; & ;", "salt & pepper &; & ;"},
        TextCase{"Decimal", "&#65;&#66 &#0000067;", "AB C"},
        TextCase{"Hexadecimal", "&#x41;&#X42;&#x00e9;&#x1F600;", "AB\xC3\xA9\xF0\x9F\x98\x80"},
        TextCase{"NumericWithoutDigitsKept", "&#; &#x; &#xg; &#a", "&#; &#x; &#xg; &#a"},
        TextCase{"ZeroIsReplacement", "&#0;", "\xEF\xBF\xBD"},
        TextCase{"SurrogateIsReplacement", "&#xD800;&#xDFFF;", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        TextCase{"PastUnicodeIsReplacement", "&#x110000; &#99999999999999999999999;", "\xEF\xBF\xBD \xEF\xBF\xBD"},
        TextCase{"C1BytesAsWindows1252", "&#x80; &#150; &#x9F;", "\xE2\x82\xAC \xE2\x80\x93 \xC5\xB8"},
        TextCase{"C1ByteWindowsLeavesUndefined", "&#x81;", "\xC2\x81"},
        TextCase{"LastCodePoint", "&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
        TextCase{"NoBreakSpacesAreBlanks", "&nbsp;a&nbsp;&nbsp; b&NonBreakingSpace;", "a b"},
        TextCase{"NumericBlanksCollapse", "a&#9;&#10;&#13;&#x20;b", "a b"}),
    [](const auto& info) { return info.param.name; });

// Guards against an entity of the WHATWG list that the lookup misses: an unsorted table, or a
// name cut short by the search for names written without ';'.
TEST(HtmlEntityTableTest, EveryNameDecodesToItsText)
{
    // Goes through the table in place of a hand-picked sample, so an entry out of order is found
    // wherever it stands.
    for (const HtmlEntity& entity : htmlEntityTable) {
        // The name is used as it stands in the table, with its semicolon if it has one, and only
        // the ampersand is added.
        const std::string written = '&' + std::string(entity.name);
        const auto decoded = decodeCharacterReference(written);
        // Fatal, since the result is dereferenced next; the first name that is not found therefore
        // ends the walk.
        ASSERT_TRUE(decoded) << written;
        EXPECT_EQ(decoded->text, entity.text) << written;
        // The text alone would not show a name cut short: "&amp;" read as "&amp" also gives "&",
        // but with length 4 instead of 5, which would leave a stray semicolon in the question.
        EXPECT_EQ(decoded->length, written.size()) << written;
    }
}

// Elements that end a line or block leave a blank, inline ones leave nothing, and runs of blanks
// shrink to one with none at the ends: "<p>One</p><p>Two</p>" gives "One Two", but
// "H<sub>2</sub>O" gives "H2O". In ScriptEndNeedsItsName, "</scripts>" does not close the script,
// so the y after it stays hidden and only z is left.
INSTANTIATE_TEST_SUITE_P(
    Folding, HtmlTextTest,
    testing::Values(
        TextCase{"Paragraph", "<p>Paris</p>", "Paris"},
        TextCase{"Paragraphs", "<p>One</p><p>Two</p>", "One Two"},
        TextCase{"LineBreaks", "a<br>b<BR/>c<br />d", "a b c d"},
        TextCase{"InlineElementsJoin", "H<sub>2</sub>O is <b>wet</b>, <span class=\"x\">really</span>",
                 "H2O is wet, really"},
        TextCase{"ListItems", "<ul><li>one</li><li>two</li></ul>", "one two"},
        TextCase{"TableCells", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a b c"},
        TextCase{"HeadingDivBlockquote", "<h1>Title</h1>text<div>d</div><blockquote>q</blockquote>end",
                 "Title text d q end"},
        TextCase{"Preformatted", "<pre>int  x;\n  y;</pre>", "int x; y;"},
        TextCase{"BlanksCollapsedAndTrimmed", "  \t\n lots   of\r\n blanks \f ", "lots of blanks"},
        TextCase{"Comment", "a<!-- <p>hidden</p> -->b", "ab"},
        TextCase{"EmptyComments", "a<!-->b<!--->c", "abc"},
        TextCase{"CommentEndingWithBang", "a<!-- x --!>b", "ab"},
        TextCase{"ScriptAndStyle", "a<script>var s = '<p>x</p>';</script>b<STYLE>p { }</style>c", "abc"},
        TextCase{"ScriptEndNeedsItsName", "<script>x</scripts>y</script>z", "z"},
        TextCase{"QuotedGreaterThanInAttribute", "<span title=\"a > b\" data-x='>'>text</span>", "text"},
        TextCase{"LessThanNotATag", "x < y, 1 <2, a<", "x < y, 1 <2, a<"},
        TextCase{"DoctypeAndDeclarations", "<!DOCTYPE html><?xml version=\"1.0\"?>a<![CDATA[x]]>b", "ab"},
        TextCase{"BrokenEndTags", "a</>b</ 3>c", "abc"},
        TextCase{"UnclosedTagAtEnd", "text <b class=", "text"},
        TextCase{"MoodleExport", "<p dir=\"ltr\" style=\"text-align: left;\">What is&nbsp;<b>2 + 2</b>?<br></p>",
                 "What is 2 + 2?"}),
    [](const auto& info) { return info.param.name; });

// Has a type of its own because the expected result is a flag, not a text.
struct MediaCase {
    const char* name;
    std::string html;
    // True if the HTML holds an element that shows a picture, plays sound or embeds something.
    bool media;
};

using quiz::test::PrintTo;

class HtmlMediaTest : public testing::TestWithParam<MediaCase> {};

// Guards against a question played without the picture or sound it needs, and against one
// skipped for a tag that is only talked about.
TEST_P(HtmlMediaTest, NoticesElementsThatShowMedia)
{
    // The text is ignored, as an image alone may leave it empty.
    EXPECT_EQ(htmlToText(GetParam().html).refersToMedia, GetParam().media);
}

// The flag depends on real tags with the exact element name in either case. "&lt;img&gt;" is
// decoded to text and not looked at again as markup, an image inside a comment is never shown, and
// "<imgs>" only begins like one, so these three expect false.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlMediaTest,
    testing::Values(MediaCase{"Image", "<p>Which bird? <img src=\"bird.png\"></p>", true},
                    MediaCase{"ImageUpperCase", "<IMG SRC=bird.png>", true},
                    MediaCase{"Video", "<video src=a.mp4></video>", true},
                    MediaCase{"Audio", "<audio controls>", true},
                    MediaCase{"Object", "<object data=a.swf>", true},
                    MediaCase{"Embed", "<embed src=a.swf>", true},
                    MediaCase{"Iframe", "<iframe src=https://example.org>", true},
                    MediaCase{"ImageWrittenAsText", "What does &lt;img&gt; show?", false},
                    MediaCase{"ImageInComment", "<!-- <img src=a.png> -->text", false},
                    MediaCase{"OtherElementWithSimilarName", "<imgs>text</imgs>", false},
                    MediaCase{"PlainParagraph", "<p>text</p>", false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions::import::text
