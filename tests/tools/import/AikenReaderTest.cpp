#include "AikenReader.h"
#include "FileBytes.h"
#include "ReadOutcome.h"
#include "Utf8Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

using test::readQuestions;

// "#2 line 8: answers 4, right C", or "#1 line 1: skipped: a description, not a question".
std::string summary(const SourceQuestion& q)
{
    std::string out = "#" + std::to_string(q.number) + " line " + std::to_string(q.line) + ": ";
    if (q.skip)
        return out + "skipped: " + *q.skip;
    out += "answers " + std::to_string(q.answers.size()) + ", right";
    for (std::size_t i = 0; i < q.answers.size(); ++i)
        if (q.answers[i].fraction == 100)
            out += " " + std::string(1, static_cast<char>('A' + i));
    return out;
}

// "line 1: Stem | a | *b": every text, the right answer starred.
std::string full(const SourceQuestion& q)
{
    std::string out = "line " + std::to_string(q.line) + ": ";
    if (q.skip)
        out += "skipped (" + *q.skip + "): ";
    out += q.stem.text;
    for (const SourceAnswer& a : q.answers)
        out += " | " + std::string(a.fraction == 100 ? "*" : "") + a.text.text;
    return out;
}

template <typename Describe>
std::vector<std::string> described(const std::vector<SourceQuestion>& questions, Describe describe)
{
    std::vector<std::string> out;
    for (const SourceQuestion& q : questions) {
        EXPECT_EQ(q.stem.format, TextFormat::Plain);
        out.push_back(describe(q));
    }
    return out;
}

// For a bank, `name` is the file's in the shared folder and `text` is empty.
using AikenCase = test::ReaderCase;

class AikenBankTest : public testing::TestWithParam<AikenCase> {};

// Guards real banks against being misread: which questions come out, where each starts, how many
// options it has and which is right; a description kept apart; the file of errors refused at its
// first, and the non-standard extension taken only up to its first non-Aiken line.
TEST_P(AikenBankTest, YieldsItsQuestionsOrStopsAtTheFirstFault)
{
    const AikenCase& c = GetParam();
    const std::filesystem::path folder = QUIZ_FORMATS_FOLDER;
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no Aiken banks: " << folder << " is missing";
    std::stringbuf raw(quiz::test::readFile(folder / c.name));
    Utf8Input in(raw, Encoding::Utf8);
    const auto outcome = readQuestions<AikenReader>(in);
    EXPECT_EQ(described(outcome.questions, summary), c.questions);
    test::expectRefusal(outcome, c.error, c.line, c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, AikenBankTest,
    testing::Values(
        AikenCase{"QAS-Editor_aiken_1.txt",
                  "",
                  {"#1 line 1: answers 5, right E", "#2 line 9: answers 3, right A", "#3 line 15: answers 3, right A",
                   "#4 line 21: answers 3, right B", "#5 line 27: answers 4, right A"}},
        AikenCase{"moodle_questions.aiken.txt", "", {"#1 line 1: answers 4, right B", "#2 line 8: answers 2, right A"}},
        // Options with no question on line 5: refused, since the file as a whole is not what its author meant.
        AikenCase{"moodle_aiken_errors.txt", "", {"#1 line 1: answers 1, right A"}, "an option with no question", 5, 1},
        // A category header is text with no options: a description. "Answer:" on line 36 is not Aiken.
        AikenCase{"aiken-to-moodlexml_aiken.txt",
                  "",
                  {"#1 line 1: skipped: a description, not a question", "#2 line 8: answers 4, right C"},
                  "write ANSWER in capitals",
                  36,
                  1}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

class AikenSnippetTest : public testing::TestWithParam<AikenCase> {};

// Guards each rule of the format: what is an option, a question's text over several lines, blank
// lines, descriptions, option counts the core judges; and each departure refused at its line and
// column (in characters) with a message that says what to write instead.
TEST_P(AikenSnippetTest, ReadsTheRuleOrNamesTheFault)
{
    const AikenCase& c = GetParam();
    const auto outcome = readQuestions<AikenReader>(c.text);
    EXPECT_EQ(described(outcome.questions, full), c.questions);
    test::expectRefusal(outcome, c.error, c.line, c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AikenSnippetTest,
    testing::Values(
        // Taken as written: either mark, blanks around lines and after the mark, CR LF, a last line
        // without its end, a question's text over lines, blank lines in a question but inside its text.
        AikenCase{"PeriodsAndBrackets",
                  "What?\nA. one\nB) two\nC. three\nD) four\nANSWER: D\n",
                  {"line 1: What? | one | two | three | *four"}},
        AikenCase{"BlanksCrLfNoFinalLineEnd",
                  "  Q one  \r\n\tA)  a  \r\n  B. b\r\n ANSWER:B",
                  {"line 1: Q one | a | *b"}},
        AikenCase{"QuestionTextOverLines", "First line\nsecond line\nA. a\nB. b\nANSWER: A\n",
                  {"line 1: First line\nsecond line | *a | b"}},
        AikenCase{"BlankLinesWithinAQuestion", "\n\nQ\n\nA. a\n\nB. b\n\nANSWER: B\n\n\n", {"line 3: Q | a | *b"}},
        AikenCase{"NoBlankLineBetweenQuestions", "Q1\nA. a\nANSWER: A\nQ2\nA. b\nB. c\nANSWER: B\n",
                  {"line 1: Q1 | *a", "line 4: Q2 | b | *c"}},
        // Yielded as a description, so skipped and reported while the rest is read: text with no
        // options before a blank line and more text, or the end. A bank's heading or instructions
        // are no fault of its questions.
        AikenCase{"DescriptionBeforeAQuestion", "Chapter 3\nLinks\n\nQ\nA. a\nB. b\nANSWER: A\n",
                  {"line 1: skipped (a description, not a question): Chapter 3\nLinks", "line 4: Q | *a | b"}},
        AikenCase{"DescriptionAtTheEnd", "Q\nA. a\nANSWER: A\n\nThe end\n",
                  {"line 1: Q | *a", "line 5: skipped (a description, not a question): The end"}},
        // Option counts other than four, and empty options, are the core's to judge.
        AikenCase{"EmptyOptionAndSixOptions", "Q\nA.\nB. b\nC. c\nD) d\nE) e\nF) f\nANSWER: F\n",
                  {"line 1: Q |  | b | c | d | e | *f"}},
        AikenCase{"MarkupKeptAsWritten", "Is <b>x</b> & y?\nA. &amp;\nANSWER: A\n",
                  {"line 1: Is <b>x</b> & y? | *&amp;"}},
        AikenCase{"NothingButBlanks", "\n \t\n\n", {}},
        // Refused: whatever leaves in doubt which texts are the options or which one is right. The
        // author fixes the line named rather than lose the question, or have it read as another.
        AikenCase{"OptionWithoutQuestion", "A) Question not started\n\nANSWER: Question not started\n", {},
                  "an option with no question before it", 1, 1},
        AikenCase{"IndentedOptionAfterAQuestion", "Q\nA. a\nANSWER: A\n\n   B) b\n", {"line 1: Q | *a"},
                  "an option with no question before it", 5, 4},
        AikenCase{"AnswerWithoutQuestion", "ANSWER: A\n", {}, "an ANSWER: line with no question before it", 1, 1},
        AikenCase{"AnswerBeforeOptions", "Q\n ANSWER: A\n", {}, "ANSWER: comes before any option", 2, 2},
        AikenCase{"OptionsWithoutTheirBlank", "A second good question\nA)Incorrect\nB)Correct\nANSWER: B", {},
                  "line 2 has none after \"A)\"", 4, 1},
        AikenCase{"NoAnswerLineBeforeTheNextQuestion",
                  "A question started but not finished\nA) Correct-ish\nB) Incorrect-ish\n\nNext\nA) x\nANSWER: A\n",
                  {},
                  "expected option C or \"ANSWER: <letter>\" after the options of the question on line 1", 5, 1},
        AikenCase{"FileEndsBeforeTheAnswerLine", "Q\nA) a\nB) b\n", {},
                  "the file ends before the ANSWER: line of the question on line 1", 3, 0},
        AikenCase{"AnswerInSmallLetters", "Q\nA. a\nB. b\nAnswer: A\n", {}, "write ANSWER in capitals", 4, 1},
        AikenCase{"LaterOptionWithoutItsBlank", "Q\nA) a\nB)b\nANSWER: A\n", {},
                  "an option needs a blank after \"B)\"", 3, 1},
        AikenCase{"LetterSkipped", "Q\nA. a\nC. c\nANSWER: A\n", {}, "option C where option B should come", 3, 1},
        AikenCase{"LetterRepeated", "Q\nA. a\n  A. b\n", {}, "option A where option B should come", 3, 3},
        AikenCase{"OptionAfterZ",
                  [] {
                      std::string text = "Q\n";
                      for (char letter = 'A'; letter <= 'Z'; ++letter)
                          text += std::string(1, letter) + ". " + std::string(1, letter) + "\n";
                      return text + "A. again\n";
                  }(),
                  {},
                  "an option after option Z",
                  28,
                  1},
        AikenCase{"AnswerNamesNoOption", "Q\nA. a\nB. b\nANSWER: E\n", {},
                  "ANSWER: E names no option; the options run from A to B", 4, 9},
        AikenCase{"TwoAnswerLetters", "Q\nA. a\nB. b\nANSWER: A, B\n", {}, "the right option's letter alone", 4, 9},
        AikenCase{"SmallAnswerLetter", "Q\nA. a\nB. b\nANSWER:  b\n", {}, "the letter is a capital", 4, 10},
        AikenCase{"LoneCarriageReturnColumnInCharacters", "Qu\xC3\xA9\rx\nA. a\nANSWER: A\n", {},
                  "a carriage return without a line feed", 1, 4},
        AikenCase{"QuestionTooLong", std::string(AikenReader::questionLimit + 1, 'x'), {}, "longer than 1 MiB", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::questions::import
