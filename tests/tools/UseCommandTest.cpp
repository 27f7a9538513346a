#include "FileBytes.h"
#include "NamedCase.h"
#include "PlatformLimits.h"
#include "RunProgram.h"
#include "SpecialFiles.h"
#include "TemporaryFolder.h"

#include "PlayerFiles.h"
#include "jet/FileMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quiz::questions {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

std::string questionsCsv(int rows, const std::string& text, char letter = 'A')
{
    std::string csv = "Question,A,B,C,D,Answer\r\n";
    for (int i = 1; i <= rows; ++i)
        csv += text + " " + std::to_string(i) + "?,a,b,c,d," + letter + "\r\n";
    return csv;
}

// Every entry under `folder`, with its bytes, or what it is when it is no regular file.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& what = entries[fs::relative(entry.path(), folder).string()];
        if (fs::is_symlink(status))
            what = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            what = readFile(entry.path());
        else
            what = "kind " + std::to_string(static_cast<int>(status.type()));
    }
    return entries;
}

enum class Layout { Writable, Installed };

// A copy of the game's program folder with the question tool in it, the shipped questions and a
// counter at set 2, either the player's to write or laid out as the install rules mark it, and a
// home of the player's own.
struct CopyOfTheGame {
    explicit CopyOfTheGame(Layout layout) : installed(layout == Layout::Installed)
    {
        fs::create_directories(program());
        fs::create_directories(home());
        fs::copy_file(QUESTIONS_TOOL, program() / fs::path(QUESTIONS_TOOL).filename());
        fs::copy_file(QUIZ_QUESTIONS_BUILT, program() / "data.dat");
        writeFile(program() / "data2.dat", " 2 \r\n");
        if (installed)
            writeFile(program() / installedMarkName, "");
    }

    fs::path program() const { return root / "program"; }
    fs::path home() const { return root / "home"; }
    fs::path playerFolder() const { return test::dataHomeUnder(home()) / "Quiztycoon" / "quiztycoon"; }
    // Where use is to put the player's own questions.
    fs::path own() const { return installed ? playerFolder() / "data.dat" : program() / "data.dat"; }

    // The copy's tool, run by the player from the folder above the program folder.
    test::ProcessOutput use(const std::vector<std::string>& args) const
    {
        const test::ProgramSetup setup{
            .workingFolder = root.path(), .removedPrefixes = {"XDG_"}, .variables = test::homeVariables(home())};
        std::vector<std::string> argv{(program() / "quiztycoon-questions").string(), "use"};
        argv.insert(argv.end(), args.begin(), args.end());
        return test::runProgram(setup, argv, std::chrono::seconds(60));
    }

    bool installed;
    TemporaryFolder root;
};

std::string layoutName(const testing::TestParamInfo<Layout>& info)
{
    return info.param == Layout::Installed ? "Installed" : "Writable";
}

class UseLayout : public testing::TestWithParam<Layout> {};

// Guards against use putting the questions where this copy's game does not look (the game and the
// tool disagreeing on the player's folder), writing into an installed program folder, rotating the
// counter, and use --shipped leaving the player's questions in play.
TEST_P(UseLayout, PlaysTheOwnQuestionsUntilShippedBringsBackTheShippedOnes)
{
    const CopyOfTheGame copy(GetParam());
    const std::string shipped = readFile(copy.program() / "data.dat");
    const auto installedFiles = copy.installed ? snapshot(copy.program()) : std::map<std::string, std::string>{};
    writeFile(copy.root / "mine.csv", questionsCsv(36, "Own question"));

    const test::ProcessOutput own = copy.use({"mine.csv"});
    ASSERT_EQ(own.exitStatus, 0) << own.err;
    EXPECT_NE(own.out.find(copy.own().string() + ": 36 questions written"), std::string::npos) << own.out;
    EXPECT_NE(own.out.find("The next game plays set 2, rows 19 to 27 of " + quoted(copy.own())), std::string::npos)
        << own.out;
    EXPECT_EQ(PlayerFiles(copy.program(), copy.playerFolder()).questionFile(), copy.own())
        << "the game plays another file than use wrote";
    EXPECT_EQ(readFile(copy.program() / "data2.dat"), " 2 \r\n") << "use rotated the counter";
    EXPECT_FALSE(fs::exists(copy.playerFolder() / "data2.dat")) << "use made the player's counter";
    const test::ProcessOutput dumped =
        test::runProgram({(copy.program() / "quiztycoon-questions").string(), "dump", copy.own().string()});
    EXPECT_NE(dumped.out.find("Own question 36?"), std::string::npos) << dumped.out;
    if (copy.installed)
        EXPECT_EQ(snapshot(copy.program()), installedFiles) << "use wrote into the installed program folder";
    else
        EXPECT_EQ(readFile(copy.program() / "data.dat.shipped"), shipped) << "the shipped questions were not kept";

    const test::ProcessOutput back = copy.use({"--shipped"});
    ASSERT_EQ(back.exitStatus, 0) << back.err;
    EXPECT_EQ(readFile(copy.program() / "data.dat"), shipped);
    EXPECT_EQ(PlayerFiles(copy.program(), copy.playerFolder()).questionFile(), copy.program() / "data.dat");
    EXPECT_FALSE(fs::exists(copy.playerFolder() / "data.dat"));
    EXPECT_FALSE(fs::exists(copy.program() / "data.dat.shipped"));
    EXPECT_NE(back.out.find("The next game plays set 2, rows 19 to 27 of " + quoted(copy.program() / "data.dat")),
              std::string::npos) << back.out;

    const test::ProcessOutput none = copy.use({"--shipped"});
    EXPECT_EQ(none.exitStatus, 0) << none.err;
    EXPECT_NE(none.out.find("No questions of yours to take away"), std::string::npos) << none.out;
    EXPECT_EQ(readFile(copy.program() / "data.dat"), shipped);
}

// Guards against use --pick putting the drawn game elsewhere than use puts files, or putting the
// whole source there instead.
TEST_P(UseLayout, PickPlaysAGameDrawnFromTheSource)
{
    const CopyOfTheGame copy(GetParam());
    writeFile(copy.root / "mine.csv", questionsCsv(100, "Own question"));

    const test::ProcessOutput own = copy.use({"mine.csv", "--pick", "--seed", "5"});
    ASSERT_EQ(own.exitStatus, 0) << own.err;
    EXPECT_NE(own.out.find("mine.csv: 36 of 100 questions drawn with --seed 5\n"), std::string::npos) << own.out;
    EXPECT_NE(own.out.find(copy.own().string() + ": 36 questions written"), std::string::npos) << own.out;
    const test::ProcessOutput dumped =
        test::runProgram({(copy.program() / "quiztycoon-questions").string(), "dump", copy.own().string()});
    std::set<std::string> drawn;
    for (std::size_t at = 0; (at = dumped.out.find("Own question ", at)) != std::string::npos; ++at)
        drawn.insert(dumped.out.substr(at, dumped.out.find('?', at) - at));
    EXPECT_EQ(drawn.size(), 36u) << dumped.out;
}

INSTANTIATE_TEST_SUITE_P(Layouts, UseLayout, testing::Values(Layout::Writable, Layout::Installed), layoutName);

struct RefusalCase {
    const char* name;
    std::optional<std::string> csv;                    // none: no such file
    std::vector<std::string> options;
    std::function<void(const fs::path& own)> placeAtOwn;   // what stands where the questions go
    int exitStatus;
    const char* message;                               // a part of what build says as well
};

class RefusedUse : public testing::TestWithParam<std::tuple<RefusalCase, Layout>> {};

// Guards against a refused use that changes something all the same (the player's questions, the
// program's, the counter, a folder made), or refuses with other words than build does.
TEST_P(RefusedUse, ChangesNothingAndSaysWhatBuildSays)
{
    const auto& [c, layout] = GetParam();
    const CopyOfTheGame copy(layout);
    writeFile(copy.root / "previous.csv", questionsCsv(36, "Previous question"));
    if (!c.placeAtOwn)   // the player played questions of their own before
        ASSERT_EQ(copy.use({"previous.csv"}).exitStatus, 0);
    else {
        fs::create_directories(copy.own().parent_path());
        fs::remove(copy.own());
        c.placeAtOwn(copy.own());
        if (IsSkipped())
            return;
    }
    if (c.csv)
        writeFile(copy.root / "questions.csv", *c.csv);
    const auto before = snapshot(copy.root.path());

    std::vector<std::string> args{"questions.csv"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const test::ProcessOutput refused = copy.use(args);
    EXPECT_EQ(refused.exitStatus, c.exitStatus) << refused.err;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(snapshot(copy.root.path()), before);

    // build, told to write the same kind of file elsewhere, says the same of it.
    const TemporaryFolder elsewhere;
    if (c.csv)
        writeFile(elsewhere / "questions.csv", *c.csv);
    if (c.placeAtOwn)
        c.placeAtOwn(elsewhere / "data.dat");
    std::vector<std::string> build{QUESTIONS_TOOL, "build", "questions.csv", (elsewhere / "data.dat").string()};
    build.insert(build.end(), c.options.begin(), c.options.end());
    std::string expected = test::runProgramIn(elsewhere.path(), build).err;
    for (std::size_t at; (at = expected.find((elsewhere / "data.dat").string())) != std::string::npos;)
        expected.replace(at, (elsewhere / "data.dat").string().size(), copy.own().string());
    EXPECT_EQ(refused.err.substr(0, refused.err.find("Usage:")), expected.substr(0, expected.find("Usage:")));
    EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
}

const std::string good = questionsCsv(36, "New question");

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedUse,
    testing::Combine(
        testing::Values(
            RefusalCase{"FaultsAPlayerWouldMeet", questionsCsv(36, "New question", 'a'), {}, {}, 1,
                        "not written (--allow-faults writes it anyway)"},
            RefusalCase{"TooFewRows", questionsCsv(35, "New question"), {}, {}, 1, "1 fault a player would meet"},
            RefusalCase{"NoAnswerColumn", "Question,A,B,C,D\r\nQ?,a,b,c,d\r\n", {}, {}, 2, "questions.csv:1:"},
            RefusalCase{"NoSuchFile", std::nullopt, {}, {}, 2, "questions.csv"},
            RefusalCase{"UnknownFormat", good, {"--format", "jet5"}, {}, 2, "--format takes jet3 or jet4, not jet5"},
            RefusalCase{"UnstorableInJet3", questionsCsv(36, "\xE4\xB8\xAD question"), {"--format", "jet3"}, {}, 2,
                        "build with --format jet4"},
            RefusalCase{"NamedPipeWhereTheyGo", good, {}, [](const fs::path& own) {
                            if (const std::optional<std::string> why = test::makeFifo(own))
                                GTEST_SKIP() << *why;
                        }, 2,
                        "not written: it is a named pipe (FIFO)"},
            RefusalCase{"FolderWhereTheyGo", good, {}, [](const fs::path& own) { fs::create_directory(own); }, 2,
                        "not written: it is a folder"},
            RefusalCase{"LinkToNothingWhereTheyGo", good, {},
                        [](const fs::path& own) {
                            if (const std::optional<std::string> why = test::makeSymlink("nowhere.dat", own))
                                GTEST_SKIP() << *why;
                        }, 2,
                        "it is a symbolic link that leads to no file"}),
        testing::Values(Layout::Writable, Layout::Installed)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Layout::Installed ? "Installed" : "Writable");
    });

class FirstUse : public testing::TestWithParam<Layout> {};

// Guards against a first use that is refused leaving something behind: an empty data folder, or
// the copy of the shipped questions made for use --shipped.
TEST_P(FirstUse, RefusedLeavesNothingBehind)
{
    const CopyOfTheGame copy(GetParam());
    writeFile(copy.root / "questions.csv", questionsCsv(20, "New question"));
    const auto before = snapshot(copy.root.path());
    EXPECT_EQ(copy.use({"questions.csv"}).exitStatus, 1);
    EXPECT_EQ(snapshot(copy.root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FirstUse, testing::Values(Layout::Writable, Layout::Installed), layoutName);

} // namespace
} // namespace quiz::questions
