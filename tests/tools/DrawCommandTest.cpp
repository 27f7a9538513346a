/*
 * Runs the command-line tool with --pick on banks made in memory, then reads the written rows back
 * to see which questions were drawn. A made question carries its number in its stem and in its
 * right answer, so a row leads back to the number, and the number to the level and category its
 * case gave it. A parameterised test covers draws that succeed, a table of command-line cases
 * covers refusals, and a last test covers the seed.
 */
#include "FileBytes.h"
#include "NamedCase.h"
#include "QuestionBanks.h"
#include "TemporaryFolder.h"
#include "ToolCase.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quiz::questions::cli {
namespace {

namespace fs = std::filesystem;
using banks::MadeQuestion;
using banks::madeQuestions;
using test::PrintTo;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

// A game is 36 / 9 = 4 sets, starting at rows 0, 9, 18 and 27.
constexpr std::size_t gameRows = 36;
constexpr std::size_t setRows = 9;
// The index is the level number the cases use, so levelNames[1] is "medium".
constexpr const char* levelNames[] = {"easy", "medium", "hard"};

// Question n of a bank of `count`, rated by `level(n)` (0 easy, 1 medium, 2 hard) and in the
// category `category(n)`.
std::vector<MadeQuestion> ratedQuestions(int count, const std::function<int(int)>& level,
                                         const std::function<std::string(int)>& category = {})
{
    // The number n runs from 1 to count. The level must be 0, 1 or 2, since it indexes levelNames
    // unchecked. With no category function the question keeps its default category.
    return madeQuestions(count, [&](int n, MadeQuestion& q) {
        q.difficulty = levelNames[level(n)];
        if (category)
            q.category = category(n);
    });
}

// The right answer is in column A with the letter A on each row. Fields are written without
// quotes, which works while the texts hold no comma, quote or line break.
std::string csvOf(int count)
{
    std::string csv = "Question,A,B,C,D,Answer\r\n";
    for (const MadeQuestion& q : madeQuestions(count))
        csv += q.stem + "," + q.right + "," + q.wrong[0] + "," + q.wrong[1] + "," + q.wrong[2] + ",A\r\n";
    return csv;
}

// The number n of "Question n?", checking that its row is the bank's question, right answer and all.
int questionNumber(const std::vector<std::string>& row)
{
    // The checks here are EXPECTs because gtest's ASSERT macros need a function returning void. A
    // row that is too short still ends the test, as at() throws.
    EXPECT_EQ(row.size(), 6u);
    const std::string stem = row.at(0);
    // stoi stops at the question mark: "Question 12?" leaves "12?", which gives 12.
    const int n = std::stoi(stem.substr(std::string("Question ").size()));
    // The letter C gives 2, so the right answer is looked up in row[3]. A character before A wraps
    // round to a huge value and fails the next check.
    const std::size_t letter = static_cast<std::size_t>(row.at(5).at(0) - 'A');
    EXPECT_LT(letter, 4u);
    // The failed check above does not return, so the remainder keeps the index within the four
    // answer columns.
    EXPECT_EQ(row.at(1 + letter % 4), "right " + std::to_string(n)) << stem;
    return n;
}

// The level function must agree with the ratings written into the bank, because the test reads
// levels from it and not from the file. The three counts in perLevel add up to 36.
struct DrawCase {
    const char* name;
    std::string file;
    std::string bank;
    std::vector<std::string> options;
    std::function<int(int)> level;   // of question n, as the bank rates it; 1 where it rates none
    std::function<bool(int)> drawable;
    std::array<std::size_t, 3> perLevel;   // the game's rows of each level
};

class DrawTest : public ::testing::TestWithParam<DrawCase> {};

// Guards against a draw that repeats a question, takes one from outside --category, takes the
// bank's first rows, mangles a row on its way, or puts an easier question after a harder one in a
// set.
TEST_P(DrawTest, DrawsAGameFromTheBank)
{
    const DrawCase& c = GetParam();
    TemporaryFolder dir;
    writeFile(dir / c.file, c.bank);
    // The seed is fixed so that a failure can be run again with the same draw.
    std::vector<std::string> args{"build", c.file, "data.dat", "--pick", "--seed", "11"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const test::ProcessOutput r = run(dir, args);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // The line break in the searched text keeps a longer seed such as 110 from passing as 11.
    EXPECT_NE(r.out.find("drawn with --seed 11\n"), std::string::npos) << r.out;

    const auto rows = dumpedRows(dir, "data.dat");
    // Later steps index rows by set and place, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), gameRows);
    std::set<int> drawn;
    std::array<std::size_t, 3> perLevel{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = questionNumber(rows[i]);
        // The insertion reports false when the number is already in the set, which means a
        // repeated question.
        EXPECT_TRUE(drawn.insert(n).second) << "question " << n << " drawn twice";
        EXPECT_TRUE(c.drawable(n)) << "question " << n << " is not to be drawn";
        ++perLevel[static_cast<std::size_t>(c.level(n))];
        // The first row of a set has no predecessor within it. Row 9 may therefore be easy
        // although row 8 was hard.
        if (i % setRows != 0)
            EXPECT_LE(c.level(questionNumber(rows[i - 1])), c.level(n)) << "set " << i / setRows << " gets easier";
    }
    EXPECT_EQ(perLevel, c.perLevel);
    // Sets compare without regard to order, so the bank's first 36 questions fail this check even
    // when they have been shuffled.
    std::set<int> head;
    for (int n = 1; static_cast<std::size_t>(n) <= gameRows; ++n)
        head.insert(n);
    EXPECT_NE(drawn, head) << "the bank's first questions, not a draw";
    // An exact 3-3-3 split is checked only where the bank can supply twelve of each level.
    // Dividing the place by 3 gives the level: places 0 to 2 are easy, 3 to 5 medium, 6 to 8 hard.
    // Set 2, place 4 is row 22 and must be medium.
    if (c.perLevel == std::array<std::size_t, 3>{12, 12, 12})
        for (std::size_t set = 0; set < gameRows / setRows; ++set)
            for (std::size_t place = 0; place < setRows; ++place)
                EXPECT_EQ(c.level(questionNumber(rows[set * setRows + place])), static_cast<int>(place / 3))
                    << "set " << set << " is not 3 easy, 3 medium, 3 hard";
}

// A constant level puts the whole game in the middle counter and makes the order check pass
// trivially.
const auto unrated = [](int) { return 1; };
const auto everyOne = [](int) { return true; };

// Where a bank is rated, the same rule appears twice, once to make the bank and once for the
// checks, and both must change together. With no easy questions the 12 missing come from medium,
// giving 12 + 12 = 24 medium and 12 hard. In the category case both names contain "Rom", but only
// the odd-numbered questions contain the whole phrase.
INSTANTIATE_TEST_SUITE_P(
    Draws, DrawTest,
    ::testing::Values(
        DrawCase{"GiftHasNoDifficulties", "bank.gift", banks::gift(madeQuestions(100)), {}, unrated, everyOne,
                 {0, 36, 0}},
        DrawCase{"CsvHasNoDifficulties", "bank.csv", csvOf(100), {}, unrated, everyOne, {0, 36, 0}},
        DrawCase{"ThreeOfEachLevel", "bank.json", banks::openTrivia(ratedQuestions(100, [](int n) { return n % 3; })),
                 {}, [](int n) { return n % 3; }, everyOne, {12, 12, 12}},
        // Six hard questions, first in the bank: the six missing come from medium, the nearest.
        DrawCase{"FewHardOnesFilledFromMedium", "bank.json",
                 banks::openTrivia(ratedQuestions(100, [](int n) { return n <= 6 ? 2 : n <= 40 ? 1 : 0; })), {},
                 [](int n) { return n <= 6 ? 2 : n <= 40 ? 1 : 0; }, everyOne, {12, 18, 6}},
        DrawCase{"NoEasyOnesFilledFromMediumFirst", "bank.json",
                 banks::openTrivia(ratedQuestions(100, [](int n) { return n <= 50 ? 1 : 2; })), {},
                 [](int n) { return n <= 50 ? 1 : 2; }, everyOne, {0, 24, 12}},
        DrawCase{"CategoryInAnyCase", "bank.json",
                 banks::openTrivia(ratedQuestions(
                     100, [](int) { return 0; },
                     [](int n) { return n % 2 ? "History: Ancient Rome" : "Science: Romance Languages"; })),
                 {"--category", "ANCIENT ROME"}, [](int) { return 0; }, [](int n) { return n % 2 == 1; },
                 {36, 0, 0}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// One question short of a game, the largest bank that must be refused.
const std::string thirtyFive = banks::openTrivia(madeQuestions(35));
// The 40 questions are enough for a game, but the 30 in Sports are not, so a refusal must come
// from counting after the category is applied.
const std::string fortyInTwoCategories = banks::openTrivia(
    madeQuestions(40, [](int n, MadeQuestion& q) { q.category = n <= 30 ? "Sports" : "Music"; }));

void nothingWritten(const TemporaryFolder& dir) { EXPECT_FALSE(fs::exists(dir / "data.dat")); }

// The CSV and the bank without --pick both hold 40 questions, so their refusals cannot be due to a
// shortage. Each case also checks that data.dat was not created.
INSTANTIATE_TEST_SUITE_P(
    DrawRefusals, CommandLineTest,
    ::testing::Values(
        CliCase{"PickFromTooFew", {{"bank.json", thirtyFive}}, {}, {"build", "bank.json", "data.dat", "--pick"}, 2, "",
                "bank.json: 35 questions to draw from, fewer than the 36 a game plays; no game drawn\n",
                nothingWritten},
        CliCase{"PickFromTooFewInTheCategory", {{"bank.json", fortyInTwoCategories}}, {},
                {"build", "bank.json", "data.dat", "--pick", "--category", "sport"}, 2, "",
                "bank.json: 30 questions to draw from in categories containing \"sport\", fewer than the 36 a game "
                "plays; no game drawn\n",
                nothingWritten},
        CliCase{"CategoryOfACsv", {{"q.csv", csvOf(40)}}, {},
                {"build", "q.csv", "data.dat", "--pick", "--category", "sport"}, 2, "",
                "q.csv: a CSV file has no categories to draw by; --category draws from a bank's categories\n",
                nothingWritten},
        CliCase{"CategoryWithoutPick", {{"bank.json", fortyInTwoCategories}}, {},
                {"build", "bank.json", "data.dat", "--category", "sport"}, 2, "",
                "--category limits the draw of --pick; give --pick too\n", nothingWritten}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return info.param.name; });

// The seed `out` says the draw was made with.
std::string printedSeed(const std::string& out)
{
    const std::string said = "drawn with --seed ";
    const std::size_t at = out.find(said);
    if (at == std::string::npos)
        return "";
    // For "drawn with --seed 7" and a line break, the phrase starts at 0 and is 18 long, and the
    // break is at 19, so the length is 19 - 0 - 18 = 1.
    return out.substr(at + said.size(), out.find('\n', at) - at - said.size());
}

// Guards against a draw or a shuffle that depends on something besides the seed, a seed that
// does not reach the draw, and a printed seed that does not give the same game again.
TEST(DrawSeed, TheSeedGivesTheGame)
{
    TemporaryFolder dir;
    writeFile(dir / "bank.json", banks::openTrivia(ratedQuestions(100, [](int n) { return n % 3; })));
    // The same "86400" and "UTC" go into each run, so they cannot explain a difference between two
    // files. The returned seed is empty if none was printed.
    const auto build = [&](const std::string& output, const std::vector<std::string>& seed) {
        std::vector<std::string> args{"build", "bank.json", output, "--pick"};
        args.insert(args.end(), seed.begin(), seed.end());
        const test::ProcessOutput r = runAt(dir, "86400", "UTC", args);
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        return printedSeed(r.out);
    };
    EXPECT_EQ(build("a.dat", {"--seed", "7"}), "7");
    build("b.dat", {"--seed=7"});
    build("c.dat", {"--seed", "8"});
    // Whole files are compared, which also shows that both spellings of the option are read alike.
    EXPECT_EQ(readFile(dir / "a.dat"), readFile(dir / "b.dat"));
    // Rows are compared here instead of bytes, so the difference has to be in the questions or
    // their answers.
    EXPECT_NE(dumpedRows(dir, "a.dat"), dumpedRows(dir, "c.dat"));

    const std::string drawnSeed = build("random.dat", {});
    // An empty seed would be passed on as the value of --seed below, so the test stops first.
    ASSERT_FALSE(drawnSeed.empty()) << "no seed printed";
    build("again.dat", {"--seed", drawnSeed});
    EXPECT_EQ(readFile(dir / "random.dat"), readFile(dir / "again.dat"));
    EXPECT_NE(build("fresh.dat", {}), drawnSeed) << "without --seed, the same draw twice";
}

} // namespace
} // namespace quiz::questions::cli
