/*
 * Runs the tool's build and check commands on banks in several formats and compares exit status,
 * messages and resulting files with what is expected. Banks are generated with known numbering, so
 * the right answer of a row and the line of a broken question can be worked out in advance. Most
 * behaviour is in one table of command-line cases with small check functions. Separate tests
 * follow for what needs several runs or a longer look: the default seed, the automatic choice of
 * Jet 4, and a real exported bank.
 */
#include "FileBytes.h"
#include "NamedCase.h"
#include "QuestionBanks.h"
#include "TemporaryFolder.h"
#include "ToolCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quiz::questions::cli {
namespace {

namespace fs = std::filesystem;
using banks::MadeQuestion;
using banks::madeQuestions;
using test::readFile;
using test::TemporaryFolder;
using test::PrintTo;
using test::writeFile;

// Every row's letter names the answer that was right in the bank, and the right answers do not all
// stand under one letter.
void expectRightLetters(const TemporaryFolder& dir)
{
    // A failed ASSERT returns from this function only, which is enough because nothing follows it
    // here that could use bad rows.
    const auto rows = dumpedRows(dir, "data.dat");
    ASSERT_EQ(rows.size(), 36u);
    std::set<std::string> letters;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        // The text after "Question " is "12?" for question 12, and dropping its last character
        // below gives "right 12". Stems must keep that form for this check to work.
        const std::string number = row[0].substr(std::string("Question ").size());
        const std::size_t letter = static_cast<std::size_t>(row[5].at(0) - 'A');
        // This must stop the function, since the letter is used as an unchecked index on the next
        // line.
        ASSERT_LT(letter, 4u) << row[5];
        EXPECT_EQ(row[1 + letter], "right " + number.substr(0, number.size() - 1)) << row[0];
        letters.insert(row[5]);
    }
    // The made banks put the right answer first, so a build that did not move answers would show a
    // single letter.
    EXPECT_GT(letters.size(), 1u);
}

// Makes the case for a plain successful build. The expected messages name exactly 36 rows and no
// skips, so it suits only banks of 36 acceptable questions.
CliCase builds(const char* name, const std::string& file, const std::string& bank)
{
    return {name, {{file, bank}}, {}, {"build", file, "data.dat"}, 0, "data.dat: 36 questions written (Jet 3)\n",
            file + ": 36 rows taken, 0 skipped\n", expectRightLetters};
}

// Exactly one game's worth, so there is neither a fault for missing rows nor a warning about rows
// never played. It is defined ahead of the table that uses it because objects in a source file are
// initialised in order.
const std::vector<MadeQuestion> thirtySix = madeQuestions(36);

// Question 30 of 40 broken: its answers are never closed, or its element.
const std::string brokenGift = banks::gift(madeQuestions(40, [](int n, MadeQuestion& q) {
    if (n == 30)
        q.wrong[2] += " {";
}));
const std::string brokenMoodle = [] {
    std::string xml = banks::moodleXml(madeQuestions(40));
    // Searching from the stem of question 30 finds that question's own end tag and not an earlier
    // one.
    const std::size_t q30 = xml.find("Question 30?");
    return xml.replace(xml.find("</questiontext>", q30), 15, "</question>");
}();
// Line 2 of question 3 (line 5), after "Caf", a Latin-1 é.
const auto latin1 = [](int n, MadeQuestion& q) {
    // The space after E9 ends the hex escape, which would otherwise take in a following digit. The
    // byte is the fourth of the stem, so GIFT reports column 4. In KVTML 44 characters of markup
    // come before the stem, so the column is 48.
    if (n == 3)
        q.stem = "Caf\xE9 3?";
};
const std::string latin1Gift = banks::gift(madeQuestions(36, latin1));
const std::string latin1Kvtml = banks::kvtml(madeQuestions(36, latin1));

// For a refused build over an existing file. The exact list of names also catches a temporary or
// half-written file left behind, and requires the case to call its bank "bank".
void keepsTheOldFile(const TemporaryFolder& dir)
{
    EXPECT_EQ(readFile(dir / "data.dat"), "old");
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"bank", "data.dat"}));
}

// Reads row index 2, which is question 3, the one that the latin1 edit changes.
std::string firstQuestion(const TemporaryFolder& dir) { return dumpedRows(dir, "data.dat").at(2).at(0); }

INSTANTIATE_TEST_SUITE_P(
    Imports, CommandLineTest,
    ::testing::Values(
        builds("BuildMoodleXml", "bank.xml", banks::moodleXml(thirtySix)),
        builds("BuildGift", "bank.gift", banks::gift(thirtySix)),
        builds("BuildAiken", "bank.txt", banks::aiken(thirtySix)),
        builds("BuildOpenTrivia", "bank.json", banks::openTrivia(thirtySix)),
        builds("BuildKvtml", "bank.kvtml", banks::kvtml(thirtySix)),
        // The content tells, whatever the name says.
        builds("BuildGiftNamedOtherwise", "bank.json", banks::gift(thirtySix)),
        CliCase{"UnknownFormatListsFrom", {{"notes.bin", "just some words\n"}}, {}, {"build", "notes.bin", "d.dat"}, 2,
                "",
                "notes.bin: cannot tell which format the questions are in; give --from and one of csv, moodle, gift, "
                "aiken, opentrivia or kvtml\n",
                [](const TemporaryFolder& dir) { EXPECT_FALSE(fs::exists(dir / "d.dat")); }},
        CliCase{"FromForcesTheFormat", {{"notes.bin", "just some words\n"}}, {},
                {"build", "notes.bin", "d.dat", "--from", "gift"}, 1, "",
                "notes.bin:1: skipped: a description, not a question\n"},
        CliCase{"FromForcesOverTheContent", {{"bank.xml", banks::moodleXml(thirtySix)}}, {},
                {"check", "--from=csv", "bank.xml"}, 2, "", "bank.xml:1:15: a quote inside a field"},
        CliCase{"FromUnknownValue", {}, {}, {"build", "a", "b", "--from", "xml"}, 2, "",
                "--from takes csv, moodle, gift, aiken, opentrivia or kvtml, not xml\n"},
        CliCase{"EncodingUnknownValue", {}, {}, {"check", "a", "--encoding", "ascii"}, 2, "",
                "--encoding takes utf8 or latin1, not ascii\n"},
        CliCase{"SeedNegativeRefused", {}, {}, {"build", "a", "b", "--seed", "-1"}, 2, "",
                "--seed takes a whole number from 0 to 18446744073709551615, not -1\n"},
        CliCase{"SeedTooLargeRefused", {}, {}, {"check", "a", "--seed=18446744073709551616"}, 2, "",
                "not 18446744073709551616\n"},
        CliCase{"Latin1GiftRefusedUntilTold", {{"bank.gift", latin1Gift}}, {}, {"build", "bank.gift", "data.dat"}, 2,
                "", "bank.gift:5:4: the file is not UTF-8: byte 0xE9 here is not part of a UTF-8 character; if the "
                    "file is Latin-1, give --encoding latin1\n"},
        CliCase{"Latin1GiftBuildsWhenTold", {{"bank.gift", latin1Gift}}, {},
                {"build", "bank.gift", "data.dat", "--encoding", "latin1"}, 0, "36 questions written (Jet 3)", "",
                [](const TemporaryFolder& dir) { EXPECT_EQ(firstQuestion(dir), "Caf\xC3\xA9 3?"); }},
        CliCase{"Latin1KvtmlRefusedUntilTold", {{"bank.kvtml", latin1Kvtml}}, {}, {"check", "bank.kvtml"}, 2, "",
                "bank.kvtml:6:48: the file declares UTF-8, but byte 0xE9 is not UTF-8; if the file is Latin-1, give "
                "--encoding latin1\n"},
        CliCase{"Latin1KvtmlBuildsWhenTold", {{"bank.kvtml", latin1Kvtml}}, {},
                {"build", "bank.kvtml", "data.dat", "--encoding=latin1"}, 0, "36 questions written (Jet 3)", "",
                [](const TemporaryFolder& dir) { EXPECT_EQ(firstQuestion(dir), "Caf\xC3\xA9 3?"); }},
        CliCase{"Jet3GivenRefusesTextOutsideIt",
                {{"bank.gift", banks::gift(madeQuestions(36, [](int n, MadeQuestion& q) {
                      // These two bytes are U+0101 in UTF-8. The answer stands third in the bank,
                      // yet the message says D, so this expectation depends on where the shuffle
                      // puts it.
                      if (n == 20)
                          q.wrong[1] = "\xC4\x81";
                  }))},
                 {"data.dat", "old"}},
                {}, {"build", "bank.gift", "data.dat", "--format", "jet3"}, 2, "",
                "bank.gift:39: the text in answer D holds \"\xC4\x81\" (U+0101), which Jet 3 cannot store",
                [](const TemporaryFolder& dir) { EXPECT_EQ(readFile(dir / "data.dat"), "old"); }},
        CliCase{"RefusalInTheMiddleOfAGiftBank", {{"bank", brokenGift}, {"data.dat", "old"}}, {},
                {"build", "bank", "data.dat", "--from", "gift"}, 2, "",
                "bank:59:61: a '{' inside the answers opened at line 59, column 14", keepsTheOldFile},
        CliCase{"RefusalInTheMiddleOfAMoodleBank", {{"bank", brokenMoodle}, {"data.dat", "old"}}, {},
                {"build", "bank", "data.dat"}, 2, "",
                "bank:236:88: mismatched tag: this end tag does not close <questiontext> (opened on line 236)\n",
                keepsTheOldFile},
        CliCase{"BuildOverItsOwnBankRefused", {{"bank.gift", banks::gift(thirtySix)}}, {},
                {"build", "bank.gift", "./bank.gift"}, 2, "", "./bank.gift: not written: it is the GIFT file being read",
                [](const TemporaryFolder& dir) { EXPECT_EQ(readFile(dir / "bank.gift"), banks::gift(thirtySix)); }},
        CliCase{"BuildFromAnAccessFileRefused", {{"bank.gift", banks::gift(thirtySix)}},
                {{"build", "bank.gift", "questions"}}, {"build", "questions", "data.dat"}, 2, "",
                "questions: an Access file, not questions to build from; dump writes its questions as CSV"},
        CliCase{"ImportedTextWarnsOfItsLength",
                {{"bank.gift", banks::gift(madeQuestions(36, [](int n, MadeQuestion& q) {
                      // The 80 added characters and the 11 of "Question 2?" make the 91 in the
                      // warning.
                      if (n == 2)
                          q.stem.insert(0, std::string(80, 'x'));
                  }))}},
                {}, {"build", "bank.gift", "data.dat"}, 0, "36 questions written",
                "bank.gift:3: warning: the question has 91 characters; about 70 fit on the window's line\n"},
        CliCase{"ImportedRowsNeverPlayed", {{"bank.gift", banks::gift(madeQuestions(45))}}, {},
                {"build", "bank.gift", "data.dat"}, 0, "45 questions written",
                "bank.gift:73: warning: rows 37 to 45 are never played"},
        CliCase{"CheckBank", {{"bank.json", banks::openTrivia(thirtySix)}}, {}, {"check", "bank.json"}, 0,
                "bank.json: 36 rows, 0 faults, 0 warnings\n", "bank.json: 36 rows taken, 0 skipped\n",
                [](const TemporaryFolder& dir) { EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"bank.json"}); }},
        CliCase{"CheckBankWithFaults", {{"bank.txt", banks::aiken(madeQuestions(35))}}, {}, {"check", "bank.txt"}, 1,
                "bank.txt: 35 rows, 1 fault, 0 warnings\n", "bank.txt: fault: the table has 35 rows"},
        CliCase{"CheckBankNeedingJet4",
                {{"bank.gift", banks::gift(madeQuestions(36, [](int n, MadeQuestion& q) {
                      if (n == 20)
                          q.right = "\xC4\x81";
                  }))}},
                {}, {"check", "bank.gift"}, 0,
                "bank.gift: 36 rows, 0 faults, 0 warnings; build chooses Jet 4 for text Jet 3 cannot store, first at "
                "bank.gift:39:\n",
                ""},
        CliCase{"CheckCsv", {{"q.csv", "Question,A,B,C,D,Answer\nQ,a,b,c,d,E\n"}}, {}, {"check", "q.csv"}, 1,
                "q.csv: 1 row, 2 faults, 0 warnings\n",
                "q.csv: fault: the table has 1 row; the game plays sets 0 to 3 and needs 36 (rows 2 to 36 are "
                "missing)\nq.csv:2: fault: column F (Answer): the letter is \"E\""}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return info.param.name; });

// Guards against a default seed that changes from run to run (the same bank would build another
// file each time) and against --seed being read but not used.
TEST(ImportSeed, DefaultIsRepeatableAndSeedMovesTheAnswers)
{
    TemporaryFolder dir;
    writeFile(dir / "bank.gift", banks::gift(thirtySix));
    // The first list spells out its type so that the element type of the whole range can be
    // deduced. The first two runs differ only in their output name.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"build", "bank.gift", "a.dat"},
                                                 {"build", "bank.gift", "b.dat"},
                                                 {"build", "bank.gift", "c.dat", "--seed", "7"}})
        ASSERT_EQ(runAt(dir, "86400", "UTC", args).exitStatus, 0);

    EXPECT_EQ(readFile(dir / "a.dat"), readFile(dir / "b.dat"));
    // Joins the answer letters of the rows in order, giving one character per question.
    const auto letters = [&](const std::string& file) {
        std::string out;
        for (const auto& row : dumpedRows(dir, file))
            out += row.at(5);
        return out;
    };
    // Comparing letters instead of bytes shows that the seed moved the right answers, not merely
    // some other part of the file.
    EXPECT_NE(letters("a.dat"), letters("c.dat"));
}

// Guards the build that starts over as Jet 4: the choice said with the first place that needs it,
// every skip line printed once though the bank is read twice, the text kept.
TEST(ImportJet4, ChosenByItselfAndSaid)
{
    TemporaryFolder dir;
    writeFile(dir / "bank.gift", banks::gift(madeQuestions(38, [](int n, MadeQuestion& q) {
                  // The right answer is first and wrong[1] third, hence "answers A and C". Two of
                  // 38 questions are skipped, which leaves exactly 36.
                  if (n == 2 || n == 30)
                      q.wrong[1] = q.right;
                  // This question lies between the two skipped ones, so a skip line comes both
                  // before and after the place that calls for Jet 4.
                  if (n == 20)
                      q.stem = "Question 20? \xC4\x81";
              })));

    const test::ProcessOutput r = run(dir, {"build", "bank.gift", "data.dat"});

    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "data.dat: 36 questions written (Jet 4: chosen for text Jet 3 cannot store, first at "
                     "bank.gift:39:)\n");
    // The whole error output is compared, so a skip line printed on both readings would fail.
    EXPECT_EQ(r.err, "bank.gift:3: skipped: two answers are the same: answers A and C: \"right 2\"\n"
                     "bank.gift:59: skipped: two answers are the same: answers A and C: \"right 30\"\n"
                     "bank.gift: 36 rows taken, 2 skipped (2 two answers are the same)\n");
    const auto rows = dumpedRows(dir, "data.dat");
    // Question 2 was skipped, so question 20 is the 19th row, at index 18.
    EXPECT_EQ(rows.at(18).at(0), "Question 20? \xC4\x81");
}

const fs::path courseBank = fs::path(QUIZ_FORMATS_TESTDATA) / "moodle-xml" /
                            "moodleXML_questions-Brion_Lang-Development_Course-top-20201107-0938.xml";

// Guards a real export end to end: the rows the readers' and the rules' tests predict are written,
// and every question left out is named by its line in the file, in file order, none twice.
TEST(ImportRealBank, BuildsTheCourseBank)
{
    // The bank is test data that may not be present, and its absence skips the test instead of
    // failing it.
    if (!fs::exists(courseBank))
        GTEST_SKIP() << courseBank.parent_path().string() << ": no such folder, so the real Moodle bank is skipped";
    TemporaryFolder dir;

    const test::ProcessOutput r = run(dir, {"build", courseBank.string(), "data.dat"});

    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // 150 questions of four answers with one right; four repeat an answer, one is too long.
    EXPECT_EQ(r.out, "data.dat: 145 questions written (Jet 3)\n");
    EXPECT_NE(r.err.find(courseBank.string() + ": 145 rows taken, 423 skipped (157 a short-answer question, "),
              std::string::npos)
        << r.err;
    std::istringstream lines(r.err);
    std::size_t skipped = 0;
    int lastLine = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = courseBank.string() + ':';
        // The positions used below assume this prefix, so a line without it must stop the test.
        ASSERT_TRUE(line.starts_with(prefix)) << line;
        const std::size_t at = line.find(": skipped: ");
        // Warnings and the closing summary also start with the path but are not skip lines. The
        // summary says "423 skipped (", which does not match.
        if (at == std::string::npos)
            continue;
        // What lies between the prefix and ": skipped: " is the line number, such as 26.
        const int number = std::stoi(line.substr(prefix.size(), at - prefix.size()));
        // Strictly rising numbers prove file order and the absence of repeats in one check.
        EXPECT_GT(number, lastLine) << line;
        lastLine = number;
        ++skipped;
    }
    // The count of single lines must agree with the total in the summary.
    EXPECT_EQ(skipped, 423u);
    EXPECT_NE(r.err.find(courseBank.string() + ":26: skipped: a calculated question\n"), std::string::npos);
    EXPECT_NE(r.err.find(courseBank.string() + ":3507: skipped: two answers are the same: answers A and B"),
              std::string::npos);
    EXPECT_EQ(dumpedRows(dir, "data.dat").at(0).at(0), "What phase of the SDLC process does the coding occur?");
}

} // namespace
} // namespace quiz::questions::cli
