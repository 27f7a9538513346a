/*
 * Runs the GIFT reader over whole texts and compares what it yields with tables of expected
 * results. Each text, from a file or a literal, goes through readAll, which pulls questions until
 * the reader ends or refuses and hands back both the questions and the refusal. Two suites read
 * real files from a shared folder and are skipped where that folder is absent; a separate test
 * fails if the folder holds an entry the file table does not list. Two more suites feed short
 * snippets, one for valid grammar and one for faults with their exact line and column.
 */
#include "GiftBlockReader.h"
#include "GiftReader.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

// The folder comes from a macro the build must define. It may point to a folder that does not
// exist on this machine, so the tests that use it check for it first and skip.
const std::filesystem::path testdata = QUIZ_FORMATS_FOLDER;

using Questions = std::vector<SourceQuestion>;

// What the reader gave for a whole text: its questions, and the refusal that ended them if one did.
struct Reading {
    // Questions yielded before a refusal stay here, so a test can check how far the reader got.
    Questions questions;
    // Empty means the reader came to the end of the text without a refusal.
    std::optional<SourceError> refusal;
};

// Turns the reader's two ways of ending, an empty optional or a thrown SourceError, into one value
// that tests can inspect. Another kind of exception is not caught, so it fails the running test.
Reading readAll(std::streambuf& in)
{
    // The reader works on the caller's buffer, which has to outlive this call; readText and
    // readFile keep theirs as locals for that reason.
    GiftReader reader(in);
    Reading reading;
    try {
        // An empty optional ends the loop, so a question that is to be skipped must still arrive
        // as a value with its skip reason set.
        while (auto question = reader.next())
            reading.questions.push_back(std::move(*question));
    } catch (const SourceError& e) {
        // Copied, because the caught exception is gone once the handler ends.
        reading.refusal = e;
    }
    return reading;
}

// Lets a test write its input as a literal; the text passes through the same loop as a file does.
Reading readText(const std::string& text)
{
    std::stringbuf in(text);
    return readAll(in);
}

Reading readFile(const char* file)
{
    // Binary mode keeps CR LF and other bytes as they are in the file on platforms that would
    // translate them, so the reader itself has to deal with line ends.
    std::filebuf in;
    // ADD_FAILURE records the failure and goes on, since gtest's fatal macros cannot be used in a
    // function that returns a value. The reader then gets a buffer with nothing in it, and the
    // test is already marked as failed.
    if (!in.open(testdata / file, std::ios::in | std::ios::binary))
        ADD_FAILURE() << "cannot open " << file;
    return readAll(in);
}

// The tests over the shared folder's files, skipped where the folder is not.
template <typename Case>
class SharedFolderTest : public testing::TestWithParam<Case> {
protected:
    // A skip raised in SetUp keeps the test body from running, so the bodies need no check of
    // their own.
    void SetUp() override
    {
        // Tests for a directory, not just for existence, so a plain file at that path also leads
        // to a skip.
        if (!std::filesystem::is_directory(testdata))
            GTEST_SKIP() << "no GIFT test data in " << testdata;
    }
};

// The format expected where neither the question nor the answer names one. It is the default in
// the structs below, so the tables mention a format only where it differs.
constexpr TextFormat moodle = TextFormat::MoodleAuto;

// What a test expects of one answer and of one question: the fields the reader fills.
struct Answer {
    // The members are filled by position in the tables, so their order is part of how the cases
    // are written: {"a", 0} is the text "a" with weight 0 in the default format.
    std::string text;
    // A percentage, which may be negative for a wrong answer.
    double fraction;
    TextFormat format = moodle;
    // Compares the weight exactly, without a tolerance. That works because the expected values are
    // written with the same digits as the text, such as 33.33333 in the Weights case.
    bool operator==(const Answer&) const = default;
};

// A plain copy of the reader's question, made so that the tables can be short: the members from
// skip onwards have defaults, and a case leaves them out when they do not matter. A new member
// belongs at the end, or the positional initialisers below change meaning.
struct Question {
    int line;
    std::string stem;
    std::vector<Answer> answers;
    // Empty stands for a question that is not skipped.
    std::string skip = "";
    std::string category = "";
    TextFormat format = moodle;
    // Answers past the reader's cap, which are counted but not stored.
    std::size_t answersLeftOut = 0;
    bool operator==(const Question&) const = default;
};

// gtest finds this by argument-dependent lookup and uses it when a comparison fails; without it a
// mismatch would be shown as raw bytes. Formats appear as their enum numbers.
void PrintTo(const Question& q, std::ostream* os)
{
    *os << "line " << q.line << " [" << static_cast<int>(q.format) << "] \"" << q.stem << "\"";
    // The optional parts are printed only when set, so a failed comparison of plain questions
    // stays short.
    for (const Answer& a : q.answers)
        *os << " {" << a.fraction << "% [" << static_cast<int>(a.format) << "] \"" << a.text << "\"}";
    if (!q.skip.empty())
        *os << " skip: " << q.skip;
    if (!q.category.empty())
        *os << " category: " << q.category;
    if (q.answersLeftOut > 0)
        *os << " and " << q.answersLeftOut << " answers left out";
}

// Reduces a reader's question to the form the tables use. The number is left out, so the caller
// has to check it separately.
Question expectable(const SourceQuestion& q)
{
    // A missing skip reason becomes the empty string, so this form cannot tell "not skipped" from
    // "skipped with an empty reason".
    Question seen{q.line, q.stem.text, {}, q.skip.value_or(""), q.category, q.stem.format, q.answersLeftOut};
    for (const SourceAnswer& a : q.answers)
        seen.answers.push_back({a.text.text, a.fraction, a.text.format});
    return seen;
}

// The comparison is exact: a weight of 99.9 does not count as fully right.
bool fullyRight(const SourceAnswer& a) { return a.fraction == 100; }

// A question the game can take as GIFT gives it: multiple choice, four answers, one fully right.
bool fourAnswersOneRight(const SourceQuestion& q)
{
    // The skip test comes first in meaning too: a short-answer question may also have four answers
    // at 100, and must not be counted as a choice.
    return !q.skip && q.answers.size() == 4 && std::count_if(q.answers.begin(), q.answers.end(), fullyRight) == 1;
}

// These must match the reader's skip reasons letter for letter, since the tests compare them as
// map keys and as strings. They also have to stay above fileCases, which copies them while it is
// initialised; objects of one source file are initialised in the order they are written.
const std::string trueFalse = "a true/false question";
const std::string shortAnswer = "a short-answer question";
const std::string numerical = "a numerical question";
const std::string matching = "a matching question";
const std::string essay = "an essay question";
const std::string description = "a description, not a question";

// ---- The real files ----

struct FileCase {
    // The name within the shared folder, also used to build the test's name.
    const char* file;
    // Equals choices plus the sum of skips: 30 questions are 26 choices and 4 short answers in the
    // first row.
    std::size_t questions;       // yielded, before the refusal if there is one
    std::size_t choices;         // multiple choice, not skipped
    std::size_t fourByOne;       // of those, four answers with exactly one fully right
    // Skip reason to number of questions. The whole map is compared, so a reason that is not
    // listed fails the test just as a wrong count does.
    std::map<std::string, std::size_t> skips;
    // Lines and columns start at 1, which leaves 0 free to mean that no refusal is expected.
    int refusedLine = 0;         // 0: the file reads to the end
    int refusedColumn = 0;
    const char* why = "";        // for the files whose authors' tools refuse them: our choice
};

// Keeps failure output to the file name instead of a dump of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }

using GiftFileTest = SharedFolderTest<FileCase>;

// Guards against a real bank being misread: a question lost or split, a kind taken for another
// (true/false for short answer, -> in a choice for matching), weights dropped, or a malformed
// file read on silently or refused without the place of its fault.
TEST_P(GiftFileTest, YieldsEveryQuestionOrRefusesAtTheFault)
{
    // The counts are checked after a refusal as well, so a reader that stops at the right place
    // but has lost earlier questions still fails.
    const FileCase& c = GetParam();
    const auto [questions, refusal] = readFile(c.file);
    if (refusal) {
        // Also catches a refusal of a file that should read to its end: the expected line is then
        // 0, which no real line equals.
        EXPECT_EQ(refusal->line(), c.refusedLine) << refusal->message();
        EXPECT_EQ(refusal->column(), c.refusedColumn) << refusal->message();
    } else {
        // The other direction: a malformed file read to its end shows up here, with the reason it
        // should have been refused.
        EXPECT_EQ(c.refusedLine, 0) << "read to the end; expected a refusal: " << c.why;
    }
    std::map<std::string, std::size_t> skips;
    std::size_t choices = 0;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // Numbers run from 1 without gaps and count skipped questions too, so a number stays a
        // position in the file.
        EXPECT_EQ(questions[i].number, i + 1);
        if (questions[i].skip)
            ++skips[*questions[i].skip];
        else
            ++choices;
    }
    // The total alone would not notice one question lost and another split in two; the separate
    // counts below narrow that down.
    EXPECT_EQ(questions.size(), c.questions);
    EXPECT_EQ(choices, c.choices);
    // Counted over the questions, not over the choices alone, because the predicate rejects
    // skipped ones itself.
    EXPECT_EQ(std::count_if(questions.begin(), questions.end(), fourAnswersOneRight), c.fourByOne);
    EXPECT_EQ(skips, c.skips);
}

const FileCase fileCases[] = {
    {"pygiftparser_test4.txt", 30, 26, 19, {{shortAnswer, 4}}},
    {"pygiftparser_test5.txt", 40, 19, 5, {{shortAnswer, 17}, {trueFalse, 4}}},
    {"pygiftparser_test2.txt", 7, 7, 0, {}},
    {"moodle_examples.txt", 43, 18, 2, {{shortAnswer, 9}, {numerical, 8}, {trueFalse, 5}, {matching, 3}}},
    {"moodle_questions.gift.txt", 9, 2, 0,
     {{essay, 1}, {matching, 1}, {numerical, 1}, {shortAnswer, 1}, {trueFalse, 3}}},
    {"moodle_questions_in_category.gift.txt", 4, 1, 1, {{matching, 1}, {shortAnswer, 1}, {trueFalse, 1}}},
    {"QAS-Editor_all.gift", 22, 5, 0,
     {{description, 1}, {essay, 2}, {trueFalse, 4}, {numerical, 4}, {matching, 2}, {shortAnswer, 4}}},
    {"GIFT-grammar-PEG.js_mcHTMLComment.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_multiLineFeedback1.gift", 2, 2, 0, {}},
    {"GIFT-grammar-PEG.js_escapeAll.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_escapeEquals.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_escapeColon.gift", 1, 1, 0, {}},   // four '=' and a '~': the core skips it
    {"GIFT-grammar-PEG.js_formatExamples.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_mc4.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_multipleAnswersFloat.gift", 1, 1, 0, {}},
    {"GIFT-grammar-PEG.js_totara_moodle_multichoice_multi.gift", 1, 1, 0, {}},   // no answer fully right
    {"GIFT-grammar-PEG.js_shortAnswerNotMatching.gift", 2, 2, 0, {}},            // '->' among '~' answers
    {"GIFT-grammar-PEG.js_type_inferred_multiline_markdown.gift", 1, 0, 0, {{shortAnswer, 1}}},
    {"GIFT-grammar-PEG.js_descriptionTitleEscapedColon.gift", 2, 0, 0, {{description, 1}, {trueFalse, 1}}},
    {"GIFT-grammar-PEG.js_categorySpecialCharacter.gift", 0, 0, 0, {}},
    {"GIFT-grammar-PEG.js_tag_id_and_two_tags.gift", 1, 0, 0, {{essay, 1}}},
    {"GIFT-grammar-PEG.js_symbolsAll.gift", 1, 0, 0, {{trueFalse, 1}}},
    {"GIFT-grammar-PEG.js_totara_moodle_pre_content.gift", 1, 0, 0, {{essay, 1}}},
    {"GIFT-grammar-PEG.js_newlineAndLaTeX.gift", 1, 0, 0, {{essay, 1}}},
    {"GIFT-grammar-PEG.js_TFTwoFeedback.gift", 3, 0, 0, {{trueFalse, 3}}},
    {"GIFT-grammar-PEG.js_numerical1.gift", 10, 0, 0, {{numerical, 10}}},
    // The malformed files of another tool's tests, each read or refused on our own rules.
    {"gift-parser-ide_emptyLines.gift", 2, 1, 1, {{matching, 1}}, 0, 0,
     "any number of blank lines separates questions"},
    {"gift-parser-ide_escapeBracket.gift", 2, 1, 0, {{shortAnswer, 1}}, 0, 0,
     "\\{ and \\} are GIFT's own escapes: valid"},
    {"gift-parser-ide_unescapedLink.gift", 1, 1, 0, {}, 0, 0,
     "':' counts only in a title, '//' only at a line's start; the core judges the <img>"},
    {"gift-parser-ide_addedLineBreak.gift", 0, 0, 0, {}, 1, 18,
     "a blank line ends a question, so its '{' never closes"},
    {"gift-parser-ide_missingAnswer.gift", 0, 0, 0, {}, 2, 5,
     "text in the braces that is no answer would be lost or guessed at"},
    {"gift-parser-ide_missingCurly.gift", 0, 0, 0, {}, 1, 21, "the '{' never closes"},
    {"gift-parser-ide_missingTitleColon.gift", 0, 0, 0, {}, 1, 1,
     "read on, \":Title::\" would become the text a player sees"},
    {"gift-parser-ide_unescapedCharacters.gift", 0, 0, 0, {}, 6, 5,
     "a bare '{' among the answers: an answer of its own or a typo, no telling"},
    {"gift-parser-ide_unescapedCharacters1.gift", 0, 0, 0, {}, 3, 44,
     "the bare {} in the text makes a second answer block"},
};

// The cases are registered even where the folder is missing, so they are reported as skipped and
// do not vanish from the run.
INSTANTIATE_TEST_SUITE_P(SharedFolder, GiftFileTest, testing::ValuesIn(fileCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             // gtest takes only letters, digits and underscores in a parameter's
                             // name, and the names must be unique. "GIFT-grammar-PEG.js_mc4.gift"
                             // becomes "GIFT_grammar_PEG_js_mc4_gift"; two files that differ only
                             // in punctuation would clash.
                             std::string name = info.param.file;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Guards against a file added to the shared folder going untested.
TEST(GiftFileTable, CoversEveryFileOfTheFolder)
{
    // Repeats the check of SharedFolderTest because a plain TEST has no such fixture.
    if (!std::filesystem::is_directory(testdata))
        GTEST_SKIP() << "no GIFT test data in " << testdata;
    std::set<std::string> listed;
    for (const FileCase& c : fileCases)
        listed.insert(c.file);
    // Only this direction needs a loop: a listed file that is missing from the folder already
    // fails when readFile cannot open it. The iterator does not descend, so a subfolder counts as
    // one unlisted entry and fails too.
    for (const auto& entry : std::filesystem::directory_iterator(testdata))
        EXPECT_TRUE(listed.contains(entry.path().filename().string())) << entry.path();
}

struct RightAnswerCase {
    const char* file;
    // Counted from 1 as the reader numbers questions, skipped ones included.
    std::size_t number;
    int line;
    std::string category;
    std::string stem;
    // The text of the first answer weighted 100.
    std::string right;
};

// This suite has no name generator, so gtest numbers its tests; the file and question number
// printed here tell the cases apart, as one file may appear several times.
void PrintTo(const RightAnswerCase& c, std::ostream* os) { *os << c.file << " #" << c.number; }

using GiftRightAnswerTest = SharedFolderTest<RightAnswerCase>;

// Guards against the right answer, the stem or the category of a real question coming out
// wrong: an escape left in, a gap lost, a weight taken for text, the category not carried on.
TEST_P(GiftRightAnswerTest, KeepsTheQuestionAndItsRightAnswer)
{
    const RightAnswerCase& c = GetParam();
    const auto [questions, refusal] = readFile(c.file);
    // Fatal, because after a refusal the question may be missing and the checks below would only
    // hide the cause.
    ASSERT_FALSE(refusal) << refusal->message();
    // Must come before the indexing that follows, which would otherwise read past the end when too
    // few questions were found.
    ASSERT_GE(questions.size(), c.number);
    const SourceQuestion& q = questions[c.number - 1];
    EXPECT_EQ(q.line, c.line);
    EXPECT_EQ(q.category, c.category);
    EXPECT_EQ(q.stem.text, c.stem);
    const auto right = std::find_if(q.answers.begin(), q.answers.end(), fullyRight);
    // Fatal, since the iterator is dereferenced next.
    ASSERT_NE(right, q.answers.end());
    EXPECT_EQ(right->text.text, c.right);
}

// The stems and answers are compared as UTF-8 bytes, so the accented letters here rely on this
// source being saved and compiled as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    SharedFolder, GiftRightAnswerTest,
    testing::Values(
        RightAnswerCase{"pygiftparser_test4.txt", 1, 6, "",
                        "¿Cuál es el elemento por el que se transmite la información en un proceso de comunicación?",
                        "Canal"},
        RightAnswerCase{"pygiftparser_test4.txt", 25, 200, "",
                        "La fórmula para calcular la velocidad de transferencia es:",
                        "Velocidad = Tamaño / Tiempo"},
        RightAnswerCase{"pygiftparser_test4.txt", 30, 243, "", "¿Convierte 20 GB a TB?", "0,02 TB"},
        RightAnswerCase{"pygiftparser_test5.txt", 29, 212, "T5/Apartado-2.6,2.7",
                        "En una red con varios edificios, ¿cómo se llama el elemento que conecta los diferentes "
                        "edificios?",
                        "Distribuidor de campus"},
        RightAnswerCase{"moodle_examples.txt", 28, 117, "", "Jesus Christ was from _____.", "Nazareth"},
        RightAnswerCase{"moodle_examples.txt", 33, 148, "",
                        "Which of the following is NOT a control character for the GIFT import format?", "\\"},
        RightAnswerCase{"moodle_questions_in_category.gift.txt", 2, 14, "$course$/Default for New Features",
                        "<a href=\"http://demo.moodle.net/file.php/5/media/bonjour.mp3\">Listen to this greeting:</a>"
                        "<br /><br />What language is being spoken?",
                        "French"}));

// ---- Small texts, one rule each ----

struct SnippetCase {
    // Becomes the test's name, so it must be unique in the suite and hold only letters, digits and
    // underscores.
    const char* name;
    std::string text;
    // Empty for a text that holds no question, which is a valid result and not a refusal.
    std::vector<Question> questions;
};

using quiz::test::PrintTo;

class GiftSnippetTest : public testing::TestWithParam<SnippetCase> {};

// Guards each rule of the grammar: what separates questions, what is dropped (comments, titles,
// feedback), formats and their inheritance, weights, escapes, the gap, line ends, and the kind
// each body makes.
TEST_P(GiftSnippetTest, ReadsAsWritten)
{
    // Snippets in this suite are well formed, so a refusal ends the test with its message.
    const auto [questions, refusal] = readText(GetParam().text);
    ASSERT_FALSE(refusal) << refusal->message();
    std::vector<Question> seen;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // Checked here because expectable drops the number.
        EXPECT_EQ(questions[i].number, i + 1);
        seen.push_back(expectable(questions[i]));
    }
    // One comparison of the whole list, so an extra or missing question fails along with a changed
    // one.
    EXPECT_EQ(seen, GetParam().questions);
}

// What "{~a =b}" gives. Many snippets use this body when the rule under test lies elsewhere.
const std::vector<Answer> ab = {{"a", 0}, {"b", 100}};

// A question of `count` wrong answers "a", as a hostile file may give one.
std::string manyAnswers(std::size_t count)
{
    // For a count of 2 the result is "Q{~a ~a }". A million answers take 3,000,003 bytes, which
    // stays under the 4 MiB limit on a question, so the case reaches the cap on answers and not
    // the refusal for length.
    std::string text = "Q{";
    for (std::size_t i = 0; i < count; ++i)
        text += "~a ";
    return text + "}";
}

// Has to agree with the reader's own cap. With a million answers, 32 are kept and 999,968 are only
// counted.
constexpr std::size_t answersKept = 32;

INSTANTIATE_TEST_SUITE_P(
    Rules, GiftSnippetTest,
    testing::Values(
        SnippetCase{"BlankLinesSeparateQuestions", "Q1{~a =b}\n\n \t\n\nQ2{~a =b}\n", {{1, "Q1", ab}, {5, "Q2", ab}}},
        SnippetCase{"CommentLinesDroppedAnywhere",
                    "// heading\nQ{~a\n  // inside the answers\n=b}\n// after\n\n\t// question: 5  name: X\n"
                    "// [id:7] [tag:t]\n::X::R{~a =b}",
                    {{2, "Q", ab}, {9, "R", ab}}},
        SnippetCase{"TitleDroppedWithItsEscapes", "::A\\: b::Q\\: c{~a =b}\n\n::T\n::\n  R{~a =b}",
                    {{1, "Q: c", ab}, {3, "R", ab}}},
        SnippetCase{"CategoryHoldsForTheQuestionsAfterIt",
                    "Q0{~a =b}\n\n$CATEGORY: $course$/top/Unit 1: Topic \n\nQ1{~a =b}\n\n  $CATEGORY:x\nQ2{~a =b}\n\n"
                    "$CATEGORY:\n\nQ3{~a =b}",
                    {{1, "Q0", ab}, {5, "Q1", ab, "", "$course$/top/Unit 1: Topic"}, {8, "Q2", ab, "", "x"},
                     {12, "Q3", ab}}},
        SnippetCase{"FormatsOnStemAndAnswersInherited",
                    "[html]<b>Q</b>{=[plain]a ~[markdown]*b* ~ [moodle]c ~%50%[html]d ~e}\n\n"
                    "[markdown]R{~a =b}\n\nS{~a}",
                    {{1, "<b>Q</b>",
                      {{"a", 100, TextFormat::Plain}, {"*b*", 0, TextFormat::Markdown}, {"c", 0, moodle},
                       {"d", 50, TextFormat::Html}, {"e", 0, TextFormat::Html}},
                      "", "", TextFormat::Html},
                     {3, "R", {{"a", 0, TextFormat::Markdown}, {"b", 100, TextFormat::Markdown}}, "", "",
                      TextFormat::Markdown},
                     {5, "S", {{"a", 0}}}}},
        SnippetCase{"FormatOnlyAtTheStart", "Q [html]{~[x]a =b [plain]}",
                    {{1, "Q [html]", {{"[x]a", 0}, {"b [plain]", 100}}}}},
        SnippetCase{"Weights", "Q{=a ~b ~%50%c ~%-25%d =%100%e ~ % 33.33333 % f =%0%g ~%-100%h}",
                    {{1, "Q", {{"a", 100}, {"b", 0}, {"c", 50}, {"d", -25}, {"e", 100}, {"f", 33.33333}, {"g", 0},
                               {"h", -100}}}}},
        SnippetCase{"FeedbackDropped",
                    "Q{~a#no =b # yes, good\n ~c#x#y\n####general\nfeedback = ~ # here\n}\n\nR{~a# =b#\n}",
                    {{1, "Q", {{"a", 0}, {"b", 100}, {"c", 0}}}, {7, "R", ab}}},
        SnippetCase{"EscapesUndone", "Q \\= \\~ \\# \\{ \\} \\: \\\\ x\\ny \\q \\\\n = ~ #{~\\=1 =\\{2\\}\\#\\~ ~\\\\}",
                    {{1, "Q = ~ # { } : \\ x\ny \\q \\n = ~ #", {{"=1", 0}, {"{2}#~", 100}, {"\\", 0}}}}},
        SnippetCase{"GapWhereTheAnswersStood",
                    "Gandhi was born on {=2nd ~3rd ~4th ~5th} of October.\n\n{=Asia ~Europe} is the largest.\n\n"
                    "Which? {~a =b}  \n\nThe {\n~a\n=b\n} day.",
                    {{1, "Gandhi was born on _____ of October.", {{"2nd", 100}, {"3rd", 0}, {"4th", 0}, {"5th", 0}}},
                     {3, "_____ is the largest.", {{"Asia", 100}, {"Europe", 0}}},
                     {5, "Which?", ab},
                     {7, "The _____ day.", ab}}},
        SnippetCase{"MultiLineStemAndAnswers", "Line one\nline two {\n=right\nanswer\n~wrong\n}",
                    {{1, "Line one\nline two", {{"right\nanswer", 100}, {"wrong", 0}}}}},
        SnippetCase{"BraceOnItsOwnLineTabsCrLf",
                    "Q\r\non two lines?\r\n{\r\n\t~a\r\n\t=b\r\n}\r\n\r\nR?{\t~a\t=b\t}\r\n",
                    {{1, "Q\non two lines?", ab}, {8, "R?", ab}}},
        SnippetCase{"KindsThatAreSkipped",
                    "A.{T}\n\nB.{TRUE}\n\nC.{ f }\n\nD.{False#no#yes####why}\n\nE.{=x =%50%y}\n\nF.{#3:2}\n\n"
                    "G.{#\n=1822:0\n=%50%1822:2}\n\nH.{=a -> b =c -> d}\n\nI.{}\n\nJ.{####general}\n\nK. just text",
                    {{1, "A.", {}, trueFalse},
                     {3, "B.", {}, trueFalse},
                     {5, "C.", {}, trueFalse},
                     {7, "D.", {}, trueFalse},
                     {9, "E.", {{"x", 100}, {"y", 50}}, shortAnswer},
                     {11, "F.", {}, numerical},
                     {13, "G.", {}, numerical},
                     {17, "H.", {{"a -> b", 100}, {"c -> d", 100}}, matching},
                     {19, "I.", {}, essay},
                     {21, "J.", {}, essay},
                     {23, "K. just text", {}, description}}},
        SnippetCase{"ChoicesTheCoreJudges",
                    "Arrow {~a -> b =c -> d}\n\nFour right {=a =b =c =d ~e}\n\n"
                    "None right {~%50%a ~%-100%b ~%50%c ~%-100%d}\n\n"
                    "Truly {~TRUE =FALSE}",
                    {{1, "Arrow", {{"a -> b", 0}, {"c -> d", 100}}},
                     {3, "Four right", {{"a", 100}, {"b", 100}, {"c", 100}, {"d", 100}, {"e", 0}}},
                     {5, "None right", {{"a", 50}, {"b", -100}, {"c", 50}, {"d", -100}}},
                     {7, "Truly", {{"TRUE", 0}, {"FALSE", 100}}}}},
        SnippetCase{"UnescapedMarksInTheStemAreText", "1 = 2 ~ 3 # 4: http://x {~a =b}",
                    {{1, "1 = 2 ~ 3 # 4: http://x", ab}}},
        SnippetCase{"AnswersPastTheCapOnlyCounted", manyAnswers(1'000'000),
                    {{1, "Q", std::vector<Answer>(answersKept, {"a", 0}), "", "", moodle, 1'000'000 - answersKept}}},
        SnippetCase{"OnlyCommentsAndCategories", "// nothing\n\n$CATEGORY: a\n\n// more\n", {}},
        SnippetCase{"EmptyText", "", {}}),
    [](const testing::TestParamInfo<SnippetCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string text;
    // Matched as a substring, so the rest of the wording can change without touching the table.
    std::string message;   // a part of it
    int line;
    // Counted from 1 in characters; 0 is used for a question that is too long, where no single
    // character is at fault.
    int column;
    // Zero by default, as most of these texts fail in their first question.
    std::size_t before = 0;   // questions yielded before the refusal
};


class GiftRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Guards against malformed GIFT being read on (a question silently changed or lost) or refused
// without the line and column, in characters, of its fault.
TEST_P(GiftRefusalTest, NamesTheLineAndColumn)
{
    const RefusalCase& c = GetParam();
    const auto [questions, refusal] = readText(c.text);
    // Fatal, because the checks below dereference the refusal.
    ASSERT_TRUE(refusal) << "read to the end; expected: " << c.message;
    EXPECT_NE(refusal->message().find(c.message), std::string::npos) << refusal->message();
    EXPECT_EQ(refusal->line(), c.line) << refusal->message();
    EXPECT_EQ(refusal->column(), c.column) << refusal->message();
    // Shows that sound questions ahead of the fault were still handed out, and that nothing was
    // made of the faulty one.
    EXPECT_EQ(questions.size(), c.before);
}

// Tied to the value of maxGiftQuestionBytes as the reader words it; a change of that limit needs a
// change here.
const std::string tooLong = "longer than 4 MiB";

// An unclosed brace is reported where it opened, not where the text ran out. In
// ColumnsCountCharacters the brace follows seven letters and a blank, so its column is 9; counting
// bytes would give 13, as four of those letters take two bytes each in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Faults, GiftRefusalTest,
    testing::Values(
        RefusalCase{"BraceNeverClosed", "Q1{~a =b}\n\nQ {=a ~b", "no closing '}'", 3, 3, 1},
        RefusalCase{"BlankLineInsideTheBraces", "Q {\n=a\n\n~b}", "no closing '}'", 1, 3},
        RefusalCase{"TrueFalseNeverClosed", "Q {T#fine", "no closing '}'", 1, 3},
        RefusalCase{"TextThatIsNoAnswer", "Q {\n  right\n ~b}", "\"right\" is not an answer", 2, 3},
        RefusalCase{"TitleWithOneColon", ":T:: Q{=a ~b}", "starts with ':'", 1, 1},
        RefusalCase{"TitleNeverClosed", "// c\n::T Q{=a ~b}", "title has no closing '::'", 2, 1},
        RefusalCase{"TitleRunsToTheEnd", "::T Q", "title has no closing '::'", 1, 1},
        RefusalCase{"BraceClosingNothing", "Q } x{=a ~b}", "closes no '{'", 1, 3},
        RefusalCase{"BraceClosingNothingAfter", "Q {=a ~b} x }", "closes no '{'", 1, 13},
        RefusalCase{"SecondAnswerBlock", "Q {=a ~b}\n// no blank line\nR {=c ~d}", "answers open at line 1, column 3",
                    3, 3},
        RefusalCase{"BraceInsideTheAnswers", "Q {=a ~{b}", "inside the answers opened at line 1, column 3", 1, 8},
        RefusalCase{"BraceInsideFeedback", "Q {=a #x{ ~b}", "inside the answers", 1, 9},
        RefusalCase{"WeightNotANumber", "Q {~%abc%a =b}", "weight %abc% is not a percentage", 1, 5},
        RefusalCase{"WeightPast100", "Q {~a =%150%b}", "weight %150% is not", 1, 8},
        RefusalCase{"WeightNeverClosed", "Q {~%50a =b}", "no closing '%'", 1, 5},
        RefusalCase{"CategoryInsideAQuestion", "Q {=a ~b}\n  $CATEGORY: x", "put a blank line before it", 2, 3},
        RefusalCase{"ColumnsCountCharacters", "// Ünï\n\n// c\nÜnïcödé {=a\n~b", "no closing '}'", 4, 9},
        RefusalCase{"QuestionTooLongOneLine", std::string(maxGiftQuestionBytes + 1, 'x'), tooLong, 1, 0},
        RefusalCase{"QuestionTooLongManyLines", "Q{~a =b}\n\n" + [] {
                        std::string lines;
                        // Stops as soon as the text is past the limit, so it exceeds it by at most
                        // one line.
                        while (lines.size() <= maxGiftQuestionBytes)
                            lines += "long line of a question that never ends\n";
                        return lines;
                    }(),
                    tooLong, 3, 0, 1}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::questions::import
