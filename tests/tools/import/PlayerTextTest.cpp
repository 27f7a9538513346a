/*
 * Runs playerText over a table of source texts, one test per row, and compares both things it
 * returns: the cleaned text and the flag for media. A new case needs only a new row. The row's
 * name becomes part of the test's name, so it must be unique within the table and hold no spaces
 * or dashes.
 */
#include "NamedCase.h"
#include "text/PlayerText.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz::questions::import::text {
namespace {

struct PlayerTextCase {
    const char* name;
    SourceText source;
    std::string text;
    // A row that leaves this out still checks it: it expects that no media is reported.
    bool media = false;
};

using quiz::test::PrintTo;

class PlayerTextTest : public testing::TestWithParam<PlayerTextCase> {};

// Guards against a text cleaned by the wrong format's rules (plain text losing what looks like a
// tag, markdown keeping its marks), and against media a format lets through going unnoticed.
TEST_P(PlayerTextTest, CleansEachFormatByItsRules)
{
    const PlayerText out = playerText(GetParam().source);
    EXPECT_EQ(out.text, GetParam().text);
    EXPECT_EQ(out.refersToMedia, GetParam().media);
}

// Accented and special characters are written as UTF-8 bytes, so the file's own encoding does not
// matter: \xC3\xA9 is the e-acute that &eacute; must become. Media is judged apart from the text:
// a plain @@PLUGINFILE@@ path stays visible and is still flagged, while <img> in plain text is
// neither removed nor flagged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerTextTest,
    testing::Values(
        PlayerTextCase{"Html", {"<p>Caf&eacute;\n<b>au</b> lait</p>", TextFormat::Html}, "Caf\xC3\xA9 au lait"},
        PlayerTextCase{"MoodleAutoLineBreaks", {"line one\nline two\r\n&amp; three", TextFormat::MoodleAuto},
                       "line one line two & three"},
        PlayerTextCase{"Markdown", {"a **bold**\nclaim", TextFormat::Markdown}, "a bold claim"},
        PlayerTextCase{"PlainKeepsMarkup", {"  Is <b> a tag &amp; *this* bold?  ", TextFormat::Plain},
                       "Is <b> a tag &amp; *this* bold?"},
        PlayerTextCase{"PlainNoBreakSpace", {"a\xC2\xA0\xC2\xA0 b", TextFormat::Plain}, "a b"},
        PlayerTextCase{"HtmlImage", {"<img src=\"a.png\">Who?", TextFormat::Html}, "Who?", true},
        PlayerTextCase{"HtmlStoredFile", {"<a href=\"@@PLUGINFILE@@/a.pdf\">see</a>", TextFormat::Html}, "see", true},
        PlayerTextCase{"MarkdownImage", {"Who is this? ![portrait](face.png)", TextFormat::Markdown},
                       "Who is this? ![portrait](face.png)", true},
        PlayerTextCase{"MarkdownHtmlImage", {"Who? <img src=face.png>", TextFormat::Markdown}, "Who?", true},
        PlayerTextCase{"MarkdownHtmlTagsAndEntities", {"**Tom** &amp; <i>Jerry</i>", TextFormat::Markdown},
                       "Tom & Jerry", false},
        PlayerTextCase{"PlainStoredFile", {"@@PLUGINFILE@@/a.png", TextFormat::Plain}, "@@PLUGINFILE@@/a.png", true},
        PlayerTextCase{"PlainTagIsText", {"What does <img> do?", TextFormat::Plain}, "What does <img> do?"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quiz::questions::import::text
