#include "text/MarkdownText.h"
#include "TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz::questions::import::text {
namespace {

class MarkdownTextTest : public testing::TestWithParam<TextCase> {};

// Guards against a player seeing the author's asterisks, and against marks that are no emphasis
// (an identifier's underscores, a product's asterisks, escaped ones) being taken away.
TEST_P(MarkdownTextTest, RemovesEmphasisMarksOnly)
{
    EXPECT_EQ(markdownToText(GetParam().written), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkdownTextTest,
    testing::Values(
        TextCase{"Emphasis", "a *single* word", "a single word"},
        TextCase{"Strong", "Who's buried in **Grant's tomb**?", "Who's buried in Grant's tomb?"},
        TextCase{"Underscores", "_one_ and __two__", "one and two"},
        TextCase{"StrongEmphasis", "***a sequence of words***", "a sequence of words"},
        TextCase{"Nested", "*a **b** c*", "a b c"},
        TextCase{"AsterisksInsideWord", "in**distinguish**able", "indistinguishable"},
        TextCase{"UnderscoresInsideWordStay", "snake_case_name and foo_bar_", "snake_case_name and foo_bar_"},
        TextCase{"SpacedAsterisksStay", "2 * 3 * 4", "2 * 3 * 4"},
        TextCase{"UnpairedStays", "*unclosed and ** alone", "*unclosed and ** alone"},
        TextCase{"UnevenRunKeepsTheRest", "**a*", "*a"},
        TextCase{"EscapedMarks", "\\*not\\* \\_this\\_ a\\\\b", "*not* _this_ a\\b"},
        TextCase{"BackslashBeforeLetterStays", "C:\\temp", "C:\\temp"},
        TextCase{"LineBreaksAreBlanks", "stem line1  \nstem line2", "stem line1 stem line2"},
        TextCase{"AccentsAroundMarks", "¿*Qué* es?", "¿Qué es?"}),
    [](const auto& info) { return info.param.name; });

// Guards against a text made of unpaired marks taking time that grows with its square.
TEST(MarkdownTextTest, ManyUnpairedMarksStayAsWritten)
{
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "a* _b ";
    EXPECT_EQ(markdownToText(text), text.substr(0, text.size() - 1));
}

} // namespace
} // namespace quiz::questions::import::text
