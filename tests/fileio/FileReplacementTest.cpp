#include "FileBytes.h"
#include "NamedCase.h"
#include "PlatformLimits.h"
#include "TemporaryFolder.h"

#include "FileReplacement.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace quiz::fileio::testing {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

std::span<const std::byte> bytesOf(const std::string& text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Sets the process umask for one scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

struct PermissionCase {
    const char* name;
    mode_t umask;
    std::optional<fs::perms> asked;
    fs::perms expected;
};

using test::PrintTo;

class ReplacementPermissions : public ::testing::TestWithParam<PermissionCase> {};

// Guards against a replaced file coming out with the temporary file's private mode, or with the
// umask cutting into permissions the caller asked for exactly.
TEST_P(ReplacementPermissions, NewFileGetsTheAskedOrTheUsualMode)
{
    if (const std::optional<std::string> why = test::whyNoModeBits())
        GTEST_SKIP() << *why;
    const PermissionCase& c = GetParam();
    TemporaryFolder folder;
    const fs::path file = folder / "data.dat";
    writeFile(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    {
        const ScopedUmask mask(c.umask);
        ASSERT_EQ(replaceFile(file, bytesOf("new"), {c.asked}), std::nullopt);
    }
    EXPECT_EQ(fs::status(file).permissions(), c.expected);
    EXPECT_EQ(readFile(file), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReplacementPermissions,
    ::testing::Values(
        PermissionCase{"UmaskDecides", 027, std::nullopt,
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        PermissionCase{"AskedDespiteUmask", 077, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against a failed rename being reported as success, replacing part of the file, leaving
// the temporary behind, or renaming from another folder (no longer one atomic step) or from a
// file whose bytes are not all written yet.
TEST(ReplacementRename, FailureIsReportedAndChangesNothing)
{
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "existing target" : "new target");
        TemporaryFolder folder;
        const fs::path file = folder / "data.dat";
        if (targetExists)
            writeFile(file, "the old content");
        const std::string fresh(100'000, 'n');
        const RenameStep failingRename = [&](const fs::path& from, const fs::path& to) {
            EXPECT_EQ(to, file);
            EXPECT_EQ(from.parent_path(), file.parent_path());
            EXPECT_EQ(readFile(from), fresh);
            return std::make_error_code(std::errc::io_error);
        };

        const auto failure = replaceFile(file, bytesOf(fresh), {std::nullopt, failingRename});

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->step, ReplacementStep::Rename);
        EXPECT_EQ(failure->error, std::make_error_code(std::errc::io_error));
        if (targetExists) {
            EXPECT_EQ(readFile(file), "the old content");
            EXPECT_EQ(folder.fileNames(), std::vector<std::string>{"data.dat"});
        } else {
            EXPECT_TRUE(folder.fileNames().empty());
        }
    }
}

// Guards against a folder that cannot take the temporary file being reported as some later step,
// or as success.
TEST(ReplacementCreate, MissingFolderFailsAtTheTemporaryFile)
{
    TemporaryFolder folder;
    const auto failure = replaceFile(folder / "missing" / "data.dat", bytesOf("new"));

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, ReplacementStep::CreateTemporary);
    EXPECT_EQ(failure->error, std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_TRUE(folder.fileNames().empty());
}

} // namespace
} // namespace quiz::fileio::testing
