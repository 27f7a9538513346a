#include "PlayerFiles.h"

#include "DataError.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "PlatformLimits.h"
#include "QuestionSetCounter.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;
using testing::HasSubstr;

constexpr fs::perms openFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms closedFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// A program folder with its data2.dat, and a player's home whose data folder does not exist yet.
struct Installation {
    Installation(const std::string& counter, fs::perms folderMode)
    {
        writeFile(programCounter, counter);
        fs::permissions(program.path(), folderMode);
    }
    ~Installation() { fs::permissions(program.path(), fs::perms::owner_all); }

    TemporaryFolder program;
    TemporaryFolder home;
    fs::path programCounter = program / "data2.dat";
    fs::path playerFolder = home / "Quiztycoon" / "quiztycoon";
};

struct LocationCase {
    const char* name;
    fs::perms folderMode;
    fs::perms counterMode;
    bool installedCopy;
    bool playersOwn;
};

using test::PrintTo;

class CounterPlace : public testing::TestWithParam<LocationCase> {};

// Guards against an installed copy whose players cannot write its folder failing at every launch,
// one that root (who may write it) rewrites, and against a folder the player can write losing its
// own counter (and the errors of a read-only data2.dat in it) to a copy elsewhere.
TEST_P(CounterPlace, FollowsWhoMayWriteTheProgramFolder)
{
    // Only the installed mark tells an installed copy where no mode bits close a folder.
    if (const std::optional<std::string> why = test::whyNoModeBits();
        why && GetParam().folderMode == closedFolder && !GetParam().installedCopy)
        GTEST_SKIP() << *why;
    const Installation installed(" 2 \r\n", GetParam().folderMode);
    fs::permissions(installed.programCounter, GetParam().counterMode);
    if (GetParam().installedCopy) {
        fs::permissions(installed.program.path(), fs::perms::owner_write, fs::perm_options::add);
        writeFile(installed.program / installedMarkName, "laid out by the install rules\n");
        fs::permissions(installed.program.path(), GetParam().folderMode);
    }

    const fs::path counter = PlayerFiles(installed.program.path(), installed.playerFolder).counter();

    if (GetParam().playersOwn) {
        EXPECT_EQ(counter, installed.playerFolder / "data2.dat");
        EXPECT_EQ(readFile(counter), " 2 \r\n") << "the first launch starts from the program's counter";
        EXPECT_EQ(fs::status(counter).permissions() & fs::perms::owner_write, fs::perms::owner_write)
            << "the player's copy must be the player's to rewrite";
    } else {
        EXPECT_EQ(counter, installed.programCounter);
        EXPECT_FALSE(fs::exists(installed.home / "Quiztycoon")) << "nothing is made in the player's folder";
    }
    EXPECT_EQ(readFile(installed.programCounter), " 2 \r\n");
}

constexpr fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

INSTANTIATE_TEST_SUITE_P(
    Folders, CounterPlace,
    testing::Values(LocationCase{"WritableFolder", openFolder, readWrite, false, false},
                    LocationCase{"ReadOnlyCounterInWritableFolder", openFolder, readOnly, false, false},
                    LocationCase{"ReadOnlyFolder", closedFolder, readWrite, false, true},
                    LocationCase{"ReadOnlyFolderAndCounter", closedFolder, readOnly, false, true},
                    LocationCase{"InstalledCopyInWritableFolder", openFolder, readWrite, true, true},
                    LocationCase{"InstalledCopyInReadOnlyFolder", closedFolder, readOnly, true, true}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

// Guards against players of one installed copy sharing one rotation, a later launch seeding the
// player's counter again, or the installed counter being written.
TEST(PlayersCounter, EachPlayerRotatesOnTheirOwn)
{
    if (const std::optional<std::string> why = test::whyNoModeBits())
        GTEST_SKIP() << *why;
    const Installation installed("0\r\n", closedFolder);
    const TemporaryFolder secondHome;
    const fs::path secondPlayer = secondHome / "Quiztycoon" / "quiztycoon";

    std::vector<std::int16_t> firstRows;
    for (int launch = 0; launch < 6; ++launch)
        firstRows.push_back(rotateQuestionSet(PlayerFiles(installed.program.path(), installed.playerFolder).counter()));
    const std::int16_t secondRow = rotateQuestionSet(PlayerFiles(installed.program.path(), secondPlayer).counter());

    EXPECT_EQ(firstRows, (std::vector<std::int16_t>{0, 9, 18, 27, 0, 0}));
    EXPECT_EQ(secondRow, 0);
    EXPECT_EQ(readFile(installed.playerFolder / "data2.dat"), " 1 \r\n");
    EXPECT_EQ(readFile(secondPlayer / "data2.dat"), " 1 \r\n");
    EXPECT_EQ(readFile(installed.programCounter), "0\r\n");
    EXPECT_EQ(installed.program.fileNames(), std::vector<std::string>{"data2.dat"});
}

// Guards against a failure to make the player's counter being reported without the file at
// fault, or leaving a half-made counter that a later launch would take for the player's.
TEST(PlayersCounter, SeedingFailuresNameTheFile)
{
    if (const std::optional<std::string> why = test::whyNoModeBits())
        GTEST_SKIP() << *why;
    struct Case {
        const char* name;
        bool programCounterMissing;
        bool dataFolderBlocked;
        const char* named;   // "program" or "player"
    };
    for (const Case c : {Case{"no data2.dat beside the program", true, false, "program"},
                         Case{"a file where the data folder should be", false, true, "player"}}) {
        SCOPED_TRACE(c.name);
        const Installation installed(" 1 \r\n", openFolder);
        if (c.programCounterMissing)
            fs::remove(installed.programCounter);
        if (c.dataFolderBlocked)
            writeFile(installed.home / "Quiztycoon", "not a folder");
        fs::permissions(installed.program.path(), closedFolder);

        try {
            PlayerFiles(installed.program.path(), installed.playerFolder).counter();
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            const fs::path named = std::string(c.named) == "program" ? installed.programCounter
                                                                      : installed.playerFolder / "data2.dat";
            EXPECT_THAT(error.what(), HasSubstr(named.string()));
        }
        EXPECT_FALSE(fs::exists(installed.playerFolder / "data2.dat"));
    }
}

} // namespace
} // namespace quiz
