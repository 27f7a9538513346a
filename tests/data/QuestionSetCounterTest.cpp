#include "QuestionSetCounter.h"

#include "CounterFile.h"
#include "DataError.h"
#include "FileBytes.h"
#include "NamedCase.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;
using testing::HasSubstr;

struct RotationCase {
    const char* name;
    std::string before;
    std::int16_t startRow;
    std::string after;
};

using test::PrintTo;

class Rotation : public testing::TestWithParam<RotationCase> {};

// Guards against a wrong reading of the counter, a wrong StartRow, or written bytes that differ
// from the two forms by so much as a space.
TEST_P(Rotation, ReadsTheSetAndWritesTheNextForm)
{
    const CounterFile counter(GetParam().before);

    EXPECT_EQ(rotateQuestionSet(counter.path), GetParam().startRow);
    EXPECT_EQ(readFile(counter.path), GetParam().after);
    EXPECT_EQ(counter.folder.fileNames().size(), 1u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, Rotation,
    testing::Values(
        RotationCase{"ResetForm", "0\r\n", 0, " 1 \r\n"},
        RotationCase{"One", " 1 \r\n", 9, " 2 \r\n"},
        RotationCase{"Two", " 2 \r\n", 18, " 3 \r\n"},
        RotationCase{"Three", " 3 \r\n", 27, " 4 \r\n"},
        RotationCase{"FourPlaysSetZeroAndResets", " 4 \r\n", 0, "0\r\n"},
        RotationCase{"ZeroWithoutLineEnd", "0", 0, " 1 \r\n"},
        RotationCase{"SpacesAround", "   2    ", 18, " 3 \r\n"},
        RotationCase{"ManyLeadingSpaces", std::string(5000, ' ') + "3", 27, " 4 \r\n"},
        RotationCase{"TabsKeptAndIgnored", "\t1\t", 9, " 2 \r\n"},
        RotationCase{"LineEndBeforeDigit", "\r\n1", 9, " 2 \r\n"},
        RotationCase{"PlusSign", "+2", 18, " 3 \r\n"},
        RotationCase{"OnlyFirstThreeCharactersCount", "2\r\nnot read", 18, " 3 \r\n"},
        RotationCase{"NegativeHeals", "-5 \r\n", 0, "0\r\n"},
        RotationCase{"AboveCycleHeals", " 7 \r\n", 0, "0\r\n"},
        RotationCase{"FourDigitsCutToThreeHeals", " 1000 \r\n", 0, "0\r\n"}),
    [](const testing::TestParamInfo<RotationCase>& info) { return info.param.name; });

// Guards against a cycle that drifts: five launches from 0 must play sets 0, 1, 2, 3, 0 and
// come back to the reset form.
TEST(RotationCycle, FiveLaunchesComeBackToTheResetForm)
{
    const CounterFile counter("0\r\n");
    std::vector<std::int16_t> startRows;
    for (int launch = 0; launch < 6; ++launch)
        startRows.push_back(rotateQuestionSet(counter.path));
    EXPECT_EQ(startRows, (std::vector<std::int16_t>{0, 9, 18, 27, 0, 0}));
    EXPECT_EQ(readFile(counter.path), " 1 \r\n");
}

// Guards against the rewritten counter taking the new file's default mode instead of keeping
// the one its owner gave it.
TEST(RotationCycle, KeepsTheCounterPermissions)
{
    const CounterFile counter(" 1 \r\n");
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    // Others may read, the group may not: no usual umask leaves that of a new file's 0666.
    fs::permissions(counter.path, mode);

    EXPECT_EQ(rotateQuestionSet(counter.path), 9);
    EXPECT_EQ(fs::status(counter.path).permissions(), mode);
}

struct BadCounterCase {
    const char* name;
    std::string bytes;
    const char* fault;
};

class BadCounter : public testing::TestWithParam<BadCounterCase> {};

// Guards against a counter that is not a whole number being read as one (or as 0), and against
// any write before the fault is found.
TEST_P(BadCounter, FailsNamingTheFileAndKeepsItsBytes)
{
    const CounterFile counter(GetParam().bytes);

    try {
        rotateQuestionSet(counter.path);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'" + counter.path.string() + "'"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().fault));
    }
    EXPECT_EQ(readFile(counter.path), GetParam().bytes);
    EXPECT_EQ(counter.folder.fileNames().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BadCounter,
    testing::Values(BadCounterCase{"Empty", "", "is empty"},
                    BadCounterCase{"OnlySpaces", "    ", "Type mismatch"},
                    BadCounterCase{"DigitsRunIntoLetters", "12abc\r\n", "\"12a\""},
                    BadCounterCase{"Letters", "abc", "Type mismatch"},
                    BadCounterCase{"SignAlone", "- 1", "Type mismatch"},
                    BadCounterCase{"Fraction", "1.5", "Type mismatch"},
                    BadCounterCase{"Exponent", "1e2", "Type mismatch"},
                    BadCounterCase{"Hexadecimal", "0x1", "Type mismatch"},
                    BadCounterCase{"ControlCharacter", "1\x01", "\"1\\x01\""}),
    [](const testing::TestParamInfo<BadCounterCase>& info) { return info.param.name; });

// Guards against creating the counter when it is missing.
TEST(MissingCounter, FailsAndCreatesNothing)
{
    const TemporaryFolder folder;
    const fs::path counter = folder / "data2.dat";
    try {
        rotateQuestionSet(counter);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "Could not find file '" + counter.string() + "'.");
    }
    EXPECT_FALSE(fs::exists(counter));
}

// Guards against the atomic rename writing through a read-only mark, which it needs no
// permission on the file to do (and root would write through anyway).
TEST(ReadOnlyCounter, FailsWithAccessErrorAndKeepsItsBytes)
{
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        const CounterFile counter(" 2 \r\n");
        const fs::path locked = folderReadOnly ? counter.folder.path() : counter.path;
        fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);

        EXPECT_THROW(
            {
                try {
                    rotateQuestionSet(counter.path);
                } catch (const DataError& error) {
                    EXPECT_THAT(error.what(), HasSubstr("Path/File access error"));
                    EXPECT_THAT(error.what(), HasSubstr(counter.path.string()));
                    throw;
                }
            },
            DataError);
        EXPECT_EQ(readFile(counter.path), " 2 \r\n");
        EXPECT_EQ(counter.folder.fileNames().size(), 1u);
    }
}

// Guards against a failed replacement (full disk, failing rename) leaving a half-written or
// empty counter, or a temporary file beside it.
TEST(InterruptedRotation, FailedRenameKeepsTheOldBytes)
{
    const CounterFile counter(" 3 \r\n");
    const fileio::RenameStep failingRename = [](const fs::path&, const fs::path&) {
        return std::make_error_code(std::errc::io_error);
    };

    EXPECT_THROW(rotateQuestionSet(counter.path, {.rename = failingRename}), DataError);
    EXPECT_EQ(readFile(counter.path), " 3 \r\n");
    EXPECT_EQ(counter.folder.fileNames().size(), 1u);
}

} // namespace
} // namespace quiz
