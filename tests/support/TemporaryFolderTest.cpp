#include "FileBytes.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

// Guards against two tests sharing a folder, and against leftovers in the system's temporary
// folder when a test took the write right away.
TEST(TemporaryFolder, IsFreshAndGoesWithEverythingInIt)
{
    fs::path kept;
    {
        const TemporaryFolder folder;
        const TemporaryFolder other;
        EXPECT_NE(folder.path(), other.path());
        EXPECT_TRUE(folder.fileNames().empty());
        writeFile(folder / "b", "2");
        writeFile(folder / "a", "1");
        EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"a", "b"}));
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
        kept = folder.path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

// Guards against a missing file read as empty.
TEST(FileBytes, ReadingAMissingFileThrows)
{
    const TemporaryFolder folder;
    EXPECT_THROW(readFile(folder / "none"), std::runtime_error);
    writeFile(folder / "bytes", std::string("a\0\r\n", 4));
    EXPECT_EQ(readFile(folder / "bytes"), std::string("a\0\r\n", 4));
}

} // namespace
} // namespace quiz::test
