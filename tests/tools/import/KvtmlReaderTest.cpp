#include "CaselessKey.h"
#include "KvtmlReader.h"
#include "NamedCase.h"
#include "ReadQuestions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace quiz::questions::import {
namespace {

std::vector<SourceQuestion> read(std::string bytes, Encoding encoding = Encoding::Utf8)
{
    return readAll<KvtmlReader>(std::move(bytes), encoding);
}

const std::string tooFew = "fewer than three other answers in its lesson";

std::string entry(int id, const std::string& word, const std::string& translation)
{
    return "    <entry id=\"" + std::to_string(id) + "\">\n      <translation id=\"0\"><text>" + word +
           "</text></translation>\n      <translation id=\"1\"><text>" + translation + "</text></translation>\n    </entry>\n";
}

// A KVTML 2 file as KDE's editor writes it, with whatever identifiers, entries and lessons.
std::string kvtml2(const std::string& identifiers, const std::string& entries, const std::string& lessons)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n  <information><title>Test</title></information>\n"
           "  <identifiers>\n" + identifiers + "  </identifiers>\n  <entries>\n" + entries + "  </entries>\n"
           "  <lessons>\n" + lessons + "  </lessons>\n</kvtml>\n";
}

const std::string namedColumns = "    <identifier id=\"0\"><name>State</name><locale>en</locale></identifier>\n"
                                 "    <identifier id=\"1\"><name> Capital </name><locale>en</locale></identifier>\n";

std::vector<std::string> texts(const SourceQuestion& question)
{
    std::vector<std::string> answers;
    for (const SourceAnswer& answer : question.answers)
        answers.push_back(answer.text.text);
    return answers;
}

std::set<std::string> wrongAnswers(const SourceQuestion& question)
{
    std::set<std::string> wrong;
    for (std::size_t i = 1; i < question.answers.size(); ++i)
        wrong.insert(question.answers[i].text.text);
    return wrong;
}

// Guards the question made of an entry: "<column 1> of: <word>" with the right answer first,
// the lesson (nested ones by their path) as the category, the entry's line and number, plain
// text, and entries in no lesson or in two handled.
TEST(KvtmlReaderTest, MakesAQuestionOfEachEntryOfVersion2)
{
    const std::string entries = entry(0, "Alabama", "Montgomery") + entry(1, "Georgia", "Atlanta") +
                                entry(2, "Florida", "Tallahassee") + entry(3, "Louisiana", "Baton Rouge") +
                                entry(4, "Texas", "Austin") + entry(5, "Ohio", "Columbus");
    const std::string lessons = "    <container><name>South</name>\n"
                                "      <entry id=\"0\"/><entry id=\"1\"/><entry id=\"2\"/><entry id=\"3\"/>\n"
                                "      <container><name>Far</name><entry id=\"4\"/><entry id=\"2\"/></container>\n"
                                "    </container>\n";
    const std::vector<SourceQuestion> questions = read(kvtml2(namedColumns, entries, lessons));
    ASSERT_EQ(questions.size(), 6u);

    const SourceQuestion& alabama = questions[0];
    EXPECT_EQ(alabama.number, 1u);
    EXPECT_EQ(alabama.line, 10);
    EXPECT_EQ(alabama.stem.text, "Capital of: Alabama");
    EXPECT_EQ(alabama.stem.format, TextFormat::Plain);
    EXPECT_EQ(alabama.category, "South");
    EXPECT_FALSE(alabama.keepOrder);
    EXPECT_TRUE(alabama.orderMadeUp);
    EXPECT_FALSE(alabama.skip);
    ASSERT_EQ(alabama.answers.size(), 4u);
    EXPECT_EQ(alabama.answers[0].text.text, "Montgomery");
    EXPECT_EQ(alabama.answers[0].text.format, TextFormat::Plain);
    EXPECT_EQ(alabama.answers[0].fraction, 100);
    EXPECT_EQ(wrongAnswers(alabama), (std::set<std::string>{"Atlanta", "Tallahassee", "Baton Rouge"}));
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(alabama.answers[i].fraction, 0);

    EXPECT_EQ(questions[2].category, "South") << "listed there first";
    EXPECT_EQ(questions[4].category, "South/Far");
    EXPECT_EQ(questions[4].skip, tooFew) << "Far lends no one";
    EXPECT_EQ(questions[5].category, "");
    EXPECT_EQ(questions[5].number, 6u);
    EXPECT_EQ(questions[5].line, 30);
}

// Guards a file whose columns have no names: the word alone is the question. The file lacks the
// version attribute too, which its elements make up for.
TEST(KvtmlReaderTest, AsksTheWordAloneWhenTheColumnsHaveNoNames)
{
    const std::string identifiers = "    <identifier id=\"0\"><name>English</name></identifier>\n"
                                    "    <identifier id=\"1\"><locale>de</locale></identifier>\n";
    std::string entries;
    for (int i = 0; i < 4; ++i)
        entries += entry(i, "word " + std::to_string(i), "Wort " + std::to_string(i));
    std::string file = kvtml2(identifiers, entries, "");
    file.replace(file.find("<kvtml version=\"2.0\">"), 21, "<kvtml>");
    const std::vector<SourceQuestion> questions = read(file);
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[1].stem.text, "word 1");
    ASSERT_EQ(questions[1].answers.size(), 4u);
    EXPECT_EQ(questions[1].answers[0].text.text, "Wort 1");
    EXPECT_EQ(wrongAnswers(questions[1]), (std::set<std::string>{"Wort 0", "Wort 2", "Wort 3"}));
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(questions[1].answers[i].fraction, 0);
}

// Guards KVTML 1: <o> and the first <t> of each <e>, text nested in them (conjugations) left out,
// lessons by number named by <desc>, one that no <desc> names kept apart all the same.
TEST(KvtmlReaderTest, ReadsVersion1)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<kvtml encoding=\"UTF-8\" generator=\"kvoctrain\" cols=\"3\" lines=\"9\">\n"
                             " <lesson width=\"100\">\n  <desc no=\"1\">Animals</desc>\n  <desc no=\"2\"> Food </desc>\n"
                             " </lesson>\n"
                             " <e m=\"1\"><o l=\"en\">dog</o><t l=\"de\">Hund</t><t l=\"fr\">chien</t></e>\n"
                             " <e m=\"1\"><o>cat</o><t>Katze</t></e>\n"
                             " <e m=\"1\"><o>to go</o><t>gehen<conjugation><t n=\"sipa\"><s1>gehe</s1></t></conjugation></t></e>\n"
                             " <e m=\"1\"><o>bird</o><t>Vogel</t></e>\n"
                             " <e m=\"2\"><o>bread</o><t>Brot</t></e>\n"
                             " <e m=\"3\"><o>one</o><t>eins</t></e>\n"
                             " <e><o>two</o><t>zwei</t></e>\n"
                             "</kvtml>\n";
    const std::vector<SourceQuestion> questions = read(text);
    ASSERT_EQ(questions.size(), 7u);
    EXPECT_EQ(questions[0].line, 7);
    EXPECT_EQ(questions[0].stem.text, "dog");
    EXPECT_EQ(questions[0].category, "Animals");
    ASSERT_EQ(questions[0].answers.size(), 4u);
    EXPECT_EQ(texts(questions[0])[0], "Hund");
    EXPECT_EQ(wrongAnswers(questions[0]), (std::set<std::string>{"Katze", "gehen", "Vogel"}));
    EXPECT_EQ(texts(questions[2])[0], "gehen");
    EXPECT_EQ(questions[4].category, "Food");
    EXPECT_EQ(questions[4].skip, tooFew);
    EXPECT_EQ(questions[5].category, "");
    EXPECT_EQ(questions[6].category, "");
    EXPECT_EQ(questions[6].skip, tooFew) << "lesson 3 and no lesson are not one";
}

std::string lessonOf(const std::string& name, int first, int count)
{
    std::string lesson = "    <container><name>" + name + "</name>";
    for (int id = first; id < first + count; ++id)
        lesson += "<entry id=\"" + std::to_string(id) + "\"/>";
    return lesson + "</container>\n";
}

// Guards the wrong answers: never the right one or each other again in another case or with
// blanks around, never from another lesson, never blank; too few makes the entry skipped.
TEST(KvtmlReaderTest, ChoosesWrongAnswersThatDifferFromTheRightOneAndEachOther)
{
    const std::vector<std::string> capitals = {"Paris", " paris ", "PARIS", "Rome", "Berlin", "rome", "Madrid",
                                               "", "Lisboa", "\u00d6rebro", "\u00f6REBRO", "\u0410\u0411", "\u0430\u0431"};
    const std::vector<std::string> fewer = {"un", "deux", "UN", "trois"};
    std::string entries;
    int id = 0;
    for (const std::string& capital : capitals) {
        entries += entry(id, "c" + std::to_string(id), capital);
        ++id;
    }
    for (const std::string& number : fewer) {
        entries += entry(id, "n" + std::to_string(id), number);
        ++id;
    }
    const std::string lessons = lessonOf("Capitals", 0, int(capitals.size())) + lessonOf("Numbers", int(capitals.size()), 4);
    const std::vector<SourceQuestion> questions = read(kvtml2(namedColumns, entries, lessons));
    ASSERT_EQ(questions.size(), capitals.size() + fewer.size());

    std::set<std::string> capitalKeys;
    for (const std::string& capital : capitals)
        capitalKeys.insert(caselessKey(capital));
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        const SourceQuestion& question = questions[i];
        ASSERT_FALSE(question.skip) << capitals[i];
        ASSERT_EQ(question.answers.size(), 4u) << capitals[i];
        std::set<std::string> keys;
        for (const SourceAnswer& answer : question.answers) {
            keys.insert(caselessKey(answer.text.text));
            EXPECT_TRUE(capitalKeys.contains(caselessKey(answer.text.text))) << answer.text.text;
        }
        EXPECT_EQ(keys.size(), 4u) << capitals[i];
        for (std::size_t wrong = 1; wrong < 4; ++wrong)
            EXPECT_NE(question.answers[wrong].text.text, "") << capitals[i];
    }
    EXPECT_EQ(questions[7].answers[0].text.text, "") << "no translation: the core finds the empty answer";
    for (std::size_t i = capitals.size(); i < questions.size(); ++i)
        EXPECT_EQ(questions[i].skip, tooFew) << fewer[i - capitals.size()];
}

// Guards the sameness of answers across the alphabets vocabulary files use: the pairs of
// Latin Extended-A, whose capitals sit now on even and now on odd code points, Greek, Cyrillic.
TEST(KvtmlReaderTest, TreatsAnswersAlikeIgnoringCaseAndBlanks)
{
    const std::vector<std::pair<std::string, std::string>> same = {
        {"  Paris\t\n", "paris"},
        {"\u00c9COLE \u00d8RE \u00de", "\u00e9cole \u00f8re \u00fe"},
        {"\u0100\u0139\u0147\u014a\u0178\u0179\u017d", "\u0101\u013a\u0148\u014b\u00ff\u017a\u017e"},
        {"\u0391\u0398\u0397\u039d\u0391 \u03a3\u03a3", "\u03b1\u03b8\u03b7\u03bd\u03b1 \u03c3\u03c2"},
        {"\u041c\u041e\u0421\u041a\u0412\u0410 \u0401\u0416", "\u043c\u043e\u0441\u043a\u0432\u0430 \u0451\u0436"},
    };
    for (const auto& [upper, lower] : same)
        EXPECT_EQ(caselessKey(upper), caselessKey(lower)) << lower;
    EXPECT_NE(caselessKey("\u00d7"), caselessKey("\u00f7")) << "times and divide are no letters";
    EXPECT_NE(caselessKey("a b"), caselessKey("ab"));
}

// Guards the choice itself: the same file gives the same wrong answers every time, and they come
// from across the lesson rather than from the entry's neighbours.
TEST(KvtmlReaderTest, ChoosesReproduciblyFromTheWholeLesson)
{
    std::string entries;
    const int count = 40;
    for (int id = 0; id < count; ++id)
        entries += entry(id, "w" + std::to_string(id), "t" + std::to_string(id));
    const std::string file = kvtml2(namedColumns, entries, lessonOf("All", 0, count));
    const std::vector<SourceQuestion> first = read(file);
    const std::vector<SourceQuestion> second = read(file);
    ASSERT_EQ(first.size(), std::size_t(count));

    std::set<std::vector<std::string>> sets;
    int farPicks = 0;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(texts(first[i]), texts(second[i]));
        sets.insert(texts(first[i]));
        for (std::size_t wrong = 1; wrong < 4; ++wrong)
            farPicks += std::abs(std::stoi(first[i].answers[wrong].text.text.substr(1)) - i) > 3;
    }
    EXPECT_EQ(sets.size(), std::size_t(count));
    EXPECT_GT(farPicks, count);
}

// Guards the encodings: a Latin-1 file that declares UTF-8, as real vocabulary files do, is
// refused at the line of its first such byte with the way out, and read right with Latin1.
TEST(KvtmlReaderTest, ReadsALatin1FileThatDeclaresUtf8OnlyWhenTold)
{
    std::string entries = entry(0, "Munich", "M\xFCnchen");
    for (int id = 1; id < 4; ++id)
        entries += entry(id, "c" + std::to_string(id), "K\xF6ln " + std::to_string(id));
    const std::string file = kvtml2(namedColumns, entries, "");

    const SourceError error = refusalOf<KvtmlReader>(file);
    EXPECT_EQ(error.line(), 12);
    EXPECT_NE(error.message().find("byte 0xFC is not UTF-8; if the file is Latin-1, give --encoding latin1"),
              std::string::npos)
        << error.message();

    const std::vector<SourceQuestion> questions = read(file, Encoding::Latin1);
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[0].answers[0].text.text, "M\u00fcnchen");
}

struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string message;   // a part of it
    int line;
};

using quiz::test::PrintTo;

class KvtmlRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Guards the refusals an author meets: another format, two entries that lessons cannot tell
// apart, a broken file; each names its line.
TEST_P(KvtmlRefusalTest, NamesTheLineAndTheFault)
{
    const RefusalCase& c = GetParam();
    expectRefusal<KvtmlReader>(c.bytes, c.message, c.line);
}

// KVTML 1's shortest entry, `count` times on one line.
std::string manyEntries(std::size_t count)
{
    std::string entries;
    for (std::size_t i = 0; i < count; ++i)
        entries += "<e/>";
    return entries + "\n";
}

std::string cutAfter(const std::string& text, const std::string& marker)
{
    return text.substr(0, text.find(marker) + marker.size());
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, KvtmlRefusalTest,
    testing::Values(RefusalCase{"NotKvtml", "<?xml version=\"1.0\"?>\n\n<quiz/>", "the top element is <quiz>, not <kvtml>", 3},
                    RefusalCase{"TwoEntriesOneId", kvtml2(namedColumns, entry(4, "a", "b") + entry(4, "c", "d"), ""),
                                "a second entry with id 4 (the first is on line 10)", 14},
                    RefusalCase{"CutShort", cutAfter(kvtml2(namedColumns, entry(0, "a", "b"), ""), "<text>a"),
                                "the file ends inside <text> (opened on line 11)", 11},
                    RefusalCase{"Entities",
                                "<!DOCTYPE kvtml [\n<!ENTITY a \"aaaaaaaaaa\">\n]>\n<kvtml version=\"2.0\">&a;</kvtml>",
                                "declares entities", 2},
                    RefusalCase{"EntriesPastTheCap", "<kvtml>\n" + manyEntries(1'000'001) + "</kvtml>",
                                "more than 1000000 entries", 2}));

} // namespace
} // namespace quiz::questions::import
