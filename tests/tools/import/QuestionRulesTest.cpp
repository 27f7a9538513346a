/*
 * Checks judgeQuestion, which answers with either a PlayableQuestion or a QuestionSkip holding the
 * place, a reason and a detail. Small builders make a question from a list of credits and then
 * alter it, and a table pairs each question with the verdict expected. For a playable row the
 * table test looks only at which alternative came back; the test at the end compares a whole
 * playable result, texts and right answer included.
 */
#include "NamedCase.h"
#include "QuestionRules.h"
#include "SkipReasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

SourceText plain(std::string text) { return {std::move(text), TextFormat::Plain}; }
SourceText html(std::string text) { return {std::move(text), TextFormat::Html}; }

// A question at line 12, number 3, with plain answers carrying the given credit.
SourceQuestion question(std::vector<double> fractions, SourceText stem = plain("Capital of France?"))
{
    // Six different texts, so up to six answers hold no accidental repeat. The modulo keeps longer
    // lists in range, but a seventh answer would be "Paris" again and could be skipped as a
    // repeat.
    static const std::vector<std::string> texts = {"Paris", "Lyon", "Nice", "Lille", "Metz", "Brest"};
    SourceQuestion q;
    // The table test expects this line and number in every skip, so a change here must be made
    // there too.
    q.line = 12;
    q.number = 3;
    q.stem = std::move(stem);
    for (std::size_t i = 0; i < fractions.size(); ++i)
        q.answers.push_back({plain(texts[i % texts.size()]), fractions[i]});
    return q;
}

// Takes and returns the question by value, so calls can be nested to replace several answers. The
// index counts from 0, while details name answers by letter: index 2 is "answer C". It must be
// below the number of answers, as nothing here checks it.
SourceQuestion withAnswer(SourceQuestion q, std::size_t answer, SourceText text)
{
    q.answers[answer].text = std::move(text);
    return q;
}

// Four answers kept and more a reader only counted: not four, however many were kept.
SourceQuestion withAnswersLeftOut(std::size_t leftOut)
{
    // The credits alone would make a playable question, so only the count left out can cause the
    // skip: 4 kept and 2 left out are reported as "6 answers".
    SourceQuestion q = question({100, 0, 0, 0});
    q.answersLeftOut = leftOut;
    return q;
}

SourceQuestion skippedByReader(std::string reason)
{
    // Two answers would be a fault of their own. Expecting the reader's reason all the same shows
    // that it is looked at before the count.
    SourceQuestion q = question({100, 0});
    q.skip = std::move(reason);
    return q;
}

// When the reason is empty the detail is not compared, so a playable row leaves both empty.
struct RuleCase {
    const char* name;
    SourceQuestion question;
    std::string reason;   // empty: the question is played
    std::string detail;
};

using quiz::test::PrintTo;

class QuestionRulesTest : public testing::TestWithParam<RuleCase> {};

// Guards against a question the game cannot play becoming a row (a wrong count, no single right
// answer, credit the game cannot give, a blank or repeated button, a text the column cuts, a
// missing picture), against a good one being dropped, and against a skip that does not say
// which answer is at fault.
TEST_P(QuestionRulesTest, TakesOnlyWhatTheGameCanPlay)
{
    const RuleCase& c = GetParam();
    const auto verdict = judgeQuestion(c.question);
    if (c.reason.empty()) {
        // The streamed part is evaluated only when the expectation fails, which is when the
        // verdict does hold a QuestionSkip; std::get would throw on the other alternative.
        EXPECT_TRUE(std::holds_alternative<PlayableQuestion>(verdict)) << std::get<QuestionSkip>(verdict).reason;
        return;
    }
    // ASSERT ends the test here on the wrong alternative, before std::get below could throw.
    ASSERT_TRUE(std::holds_alternative<QuestionSkip>(verdict));
    // Compares the whole skip, so a right reason with a wrong place or detail still fails.
    EXPECT_EQ(std::get<QuestionSkip>(verdict), (QuestionSkip{12, 3, c.reason, c.detail}));
}

// 45 characters past the 255 a column holds; fitsText is exactly at the limit, so the two lie on
// either side of it.
const std::string longText(300, 'x');
const std::string fitsText(255, 'x');
// Four bytes and one character, but a length of 2 by the measure the limit uses. 128 of them give
// 256, one too many, where a count of characters would give 128 and let the text through.
const std::string emoji = "\xF0\x9F\x98\x80";   // two UTF-16 units

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Credits are percentages, and 0 or less counts as wrong. With no answer at 100 the detail names
// the best credit if it is above 0, as in "the best answer gives 50%", and is empty otherwise.
// Repeats are compared after cleaning and without regard to case, accented letters included
// (\xC3\x89 and \xC3\xA9 are the two cases of one letter), and the detail quotes the earlier
// answer as cleaned. Length is measured after cleaning too, so tags around 255 characters do no
// harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionRulesTest,
    testing::Values(
        RuleCase{"OneRightThreeWrong", question({0, 0, 100, 0}), "", ""},
        RuleCase{"PenaltiesAreWrongAnswers", question({100, -50, -33.33333, -100}), "", ""},
        RuleCase{"ReaderSkipComesFirst", skippedByReader("a true/false question"), "a true/false question", ""},
        RuleCase{"ReaderSkipOfAnotherType", skippedByReader("a calculated question"), "a calculated question", ""},
        RuleCase{"NoAnswers", question({}), std::string(skip_reason::notFourAnswers), "0 answers"},
        RuleCase{"OneAnswer", question({100}), std::string(skip_reason::notFourAnswers), "1 answer"},
        RuleCase{"ThreeAnswers", question({100, 0, 0}), std::string(skip_reason::notFourAnswers), "3 answers"},
        RuleCase{"FiveAnswers", question({100, 0, 0, 0, 0}), std::string(skip_reason::notFourAnswers), "5 answers"},
        RuleCase{"AnswersLeftOutByTheReader", withAnswersLeftOut(2), std::string(skip_reason::notFourAnswers),
                 "6 answers"},
        RuleCase{"NoneRight", question({0, 0, 0, -100}), std::string(skip_reason::noneFullyRight), ""},
        RuleCase{"NoneFullyRight", question({50, 50, -100, -100}), std::string(skip_reason::noneFullyRight),
                 "the best answer gives 50%"},
        RuleCase{"TwoRight", question({100, 0, 100, 0}), std::string(skip_reason::severalFullyRight),
                 "answers A and C"},
        RuleCase{"AllRight", question({100, 100, 100, 100}), std::string(skip_reason::severalFullyRight),
                 "answers A, B, C and D"},
        RuleCase{"PartialCredit", question({100, 50, 0, 0}), std::string(skip_reason::partialCredit),
                 "answer B gives 50%"},
        RuleCase{"PartialCredits", question({0, 33.33333, 100, 25}), std::string(skip_reason::partialCredit),
                 "answers B and D give 33.33333% and 25%"},
        RuleCase{"ImageInQuestion", question({100, 0, 0, 0}, html("<p>Who? <img src=\"a.png\"></p>")),
                 std::string(skip_reason::media), ""},
        RuleCase{"StoredFileInAnswer", withAnswer(question({100, 0, 0, 0}), 2, plain("@@PLUGINFILE@@/a.png")),
                 std::string(skip_reason::media), ""},
        RuleCase{"EmptyQuestion", question({100, 0, 0, 0}, plain("")), std::string(skip_reason::emptyQuestion), ""},
        RuleCase{"QuestionEmptyOnceMarkupGoes", question({100, 0, 0, 0}, html("<p>&nbsp;<br></p>")),
                 std::string(skip_reason::emptyQuestion), ""},
        RuleCase{"AnswerEmptyOnceMarkupGoes", withAnswer(question({100, 0, 0, 0}), 2, html("<p> </p>")),
                 std::string(skip_reason::emptyAnswer), "answer C"},
        RuleCase{"RepeatedIgnoringCaseAndBlanks", withAnswer(question({100, 0, 0, 0}), 3, plain("  paris ")),
                 std::string(skip_reason::repeatedAnswer), "answers A and D: \"Paris\""},
        RuleCase{"RepeatedOnceMarkupGoes", withAnswer(question({0, 100, 0, 0}), 3, html("<b>Lyon</b>")),
                 std::string(skip_reason::repeatedAnswer), "answers B and D: \"Lyon\""},
        RuleCase{"RepeatedAccentedCapitals",
                 withAnswer(withAnswer(question({0, 100, 0, 0}), 1, plain("\xC3\x89vora")), 2, plain("\xC3\xA9VORA")),
                 std::string(skip_reason::repeatedAnswer), "answers B and C: \"\xC3\x89vora\""},
        RuleCase{"QuestionTooLong", question({100, 0, 0, 0}, plain(longText)), std::string(skip_reason::tooLong),
                 "the question has 300 characters; a column holds at most 255"},
        RuleCase{"AnswerTooLongInUtf16Units", withAnswer(question({100, 0, 0, 0}), 1, plain(repeated(emoji, 128))),
                 std::string(skip_reason::tooLong), "answer B has 256 characters; a column holds at most 255"},
        RuleCase{"LongestThatFits", question({100, 0, 0, 0}, plain(fitsText)), "", ""},
        RuleCase{"MarkupDoesNotCount", question({100, 0, 0, 0}, html("<p><b>" + fitsText + "</b></p>")), "", ""}),
    [](const auto& info) { return info.param.name; });

// Guards against the row showing markup, or the right answer being lost on the way.
TEST(QuestionRulesTest, GivesThePlayersTextsAndTheRightAnswer)
{
    // Both the stem and answer A carry markup, so both must come out cleaned, the trailing &nbsp;
    // gone as well. The credit of 100 sits at index 2, which is the right answer's index expected
    // below.
    const SourceQuestion q =
        withAnswer(question({0, 0, 100, 0}, html("<p>Capital of <i>France</i>?</p>")), 0, html("<p>Paris&nbsp;</p>"));
    const auto verdict = judgeQuestion(q);
    ASSERT_TRUE(std::holds_alternative<PlayableQuestion>(verdict));
    EXPECT_EQ(std::get<PlayableQuestion>(verdict),
              (PlayableQuestion{"Capital of France?", {"Paris", "Lyon", "Nice", "Lille"}, 2}));
}

} // namespace
} // namespace quiz::questions::import
