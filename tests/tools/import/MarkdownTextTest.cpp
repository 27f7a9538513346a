#include "text/MarkdownText.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz::questions::import::text {
namespace {

struct MarkdownCase {
    const char* name;
    std::string markdown;
    std::string text;
};

void PrintTo(const MarkdownCase& c, std::ostream* os) { *os << c.name; }

class MarkdownTextTest : public testing::TestWithParam<MarkdownCase> {};

// Guards against a player seeing the author's asterisks, and against marks that are no emphasis
// (an identifier's underscores, a product's asterisks, escaped ones) being taken away.
TEST_P(MarkdownTextTest, RemovesEmphasisMarksOnly)
{
    EXPECT_EQ(markdownToText(GetParam().markdown), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkdownTextTest,
    testing::Values(
        MarkdownCase{"Emphasis", "a *single* word", "a single word"},
        MarkdownCase{"Strong", "Who's buried in **Grant's tomb**?", "Who's buried in Grant's tomb?"},
        MarkdownCase{"Underscores", "_one_ and __two__", "one and two"},
        MarkdownCase{"StrongEmphasis", "***a sequence of words***", "a sequence of words"},
        MarkdownCase{"Nested", "*a **b** c*", "a b c"},
        MarkdownCase{"AsterisksInsideWord", "in**distinguish**able", "indistinguishable"},
        MarkdownCase{"UnderscoresInsideWordStay", "snake_case_name and foo_bar_", "snake_case_name and foo_bar_"},
        MarkdownCase{"SpacedAsterisksStay", "2 * 3 * 4", "2 * 3 * 4"},
        MarkdownCase{"UnpairedStays", "*unclosed and ** alone", "*unclosed and ** alone"},
        MarkdownCase{"UnevenRunKeepsTheRest", "**a*", "*a"},
        MarkdownCase{"EscapedMarks", "\\*not\\* \\_this\\_ a\\\\b", "*not* _this_ a\\b"},
        MarkdownCase{"BackslashBeforeLetterStays", "C:\\temp", "C:\\temp"},
        MarkdownCase{"LineBreaksAreBlanks", "stem line1  \nstem line2", "stem line1 stem line2"},
        MarkdownCase{"AccentsAroundMarks", "¿*Qué* es?", "¿Qué es?"}),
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
