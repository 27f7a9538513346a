#include "FileBytes.h"
#include "NamedCase.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

namespace quiz::questions {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

constexpr std::string_view notice = "is not the question file this build wrote, so it is left as it is";

// One run of the game build's placing step: the build's copy in built.dat, the game's in bin/.
test::ProcessOutput place(const TemporaryFolder& dir)
{
    return test::runProgram({QUIZ_CMAKE, "-DBUILT=" + (dir / "built.dat").string(),
                             "-DPLACED=" + (dir / "bin" / "data.dat").string(),
                             "-DRECORD=" + (dir / "placed").string(), "-DNOTICE=" + (dir / "mentioned").string(),
                             "-P", QUIZ_PLACE_SCRIPT});
}

struct PlaceCase {
    const char* name;
    std::optional<std::string> placedBefore;   // what stands beside the game first
    bool placedByBuild;                        // true: an earlier build put it there
    std::string built;                         // what this build made
    std::string expected;                      // what stands there afterwards
    bool told;                                 // the build says it left an author's file
};

using test::PrintTo;

class PlaceQuestionFileTest : public ::testing::TestWithParam<PlaceCase> {};

// Guards against the game's build overwriting an author's data.dat, never refreshing its own, or
// repeating its notice at every build.
TEST_P(PlaceQuestionFileTest, WritesOnlyWhatTheBuildOwns)
{
    const PlaceCase& c = GetParam();
    TemporaryFolder dir;
    fs::create_directory(dir / "bin");
    if (c.placedBefore && c.placedByBuild) {
        writeFile(dir / "built.dat", *c.placedBefore);
        ASSERT_EQ(place(dir).exitStatus, 0);
    } else if (c.placedBefore) {
        writeFile(dir / "bin" / "data.dat", *c.placedBefore);
    }
    writeFile(dir / "built.dat", c.built);

    const test::ProcessOutput first = place(dir);
    const test::ProcessOutput second = place(dir);

    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(readFile(dir / "bin" / "data.dat"), c.expected);
    EXPECT_EQ(first.err.find(notice) != std::string::npos, c.told) << first.err;
    EXPECT_EQ(second.err.find(notice), std::string::npos) << "said twice: " << second.err;
    EXPECT_EQ(readFile(dir / "bin" / "data.dat"), c.expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "bin"), fs::directory_iterator()), 1);   // no copy left
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceQuestionFileTest,
    ::testing::Values(PlaceCase{"Missing", std::nullopt, false, "shipped", "shipped", false},
                      PlaceCase{"OwnEarlierFileRefreshed", "shipped v1", true, "shipped v2", "shipped v2", false},
                      PlaceCase{"AuthorsFileKept", "author's", false, "shipped", "author's", true},
                      PlaceCase{"AuthorsFileLikeTheBuilt", "shipped", false, "shipped", "shipped", false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// Guards against an author's file, once deleted, never coming back as the shipped questions.
TEST(PlaceQuestionFile, DeletedAuthorsFileComesBackAsTheShipped)
{
    TemporaryFolder dir;
    fs::create_directory(dir / "bin");
    writeFile(dir / "bin" / "data.dat", "author's");
    writeFile(dir / "built.dat", "shipped");
    ASSERT_EQ(place(dir).exitStatus, 0);
    fs::remove(dir / "bin" / "data.dat");

    ASSERT_EQ(place(dir).exitStatus, 0);

    EXPECT_EQ(readFile(dir / "bin" / "data.dat"), "shipped");
}

} // namespace
} // namespace quiz::questions
