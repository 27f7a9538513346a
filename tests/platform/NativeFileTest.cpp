/*
 * Exercises the file layer on real files, with a fresh temporary folder for each test, and checks
 * results by reading bytes, names or status back. Calls report failure through a std::error_code,
 * either returned or filled in as the last argument, so ASSERT_FALSE around a call that returns
 * one means that it succeeded. Handles and optional results are asserted before use, because the
 * lines after them rely on their being there.
 */
#include "FileBytes.h"
#include "TemporaryFolder.h"

#include "NativeFile.h"
#include "Utf8Path.h"

#include <gtest/gtest.h>

#include <string>

// The same expectations on POSIX and on Windows: what the callers of the layer rely on.
namespace quiz::platform::testing {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TemporaryFolder;
using test::writeFile;

// A failed open is recorded with EXPECT, which does not end the test: the caller still gets the
// invalid handle and runs on with it.
FileHandle openOrFail(const fs::path& path, Access access)
{
    std::error_code error;
    FileHandle file = openFile(path, {.access = access}, error);
    EXPECT_TRUE(file.valid()) << path << ": " << error.message();
    return file;
}

std::string readAll(const FileHandle& file)
{
    std::string bytes;
    char buffer[64];
    std::error_code error;
    // A count of 0 ends the loop both at the end of the file and on an error, so only the check
    // after it tells a complete read from a broken one. Content longer than the 64-byte buffer is
    // gathered over several rounds.
    while (const std::size_t n = readSome(file, buffer, error))
        bytes.append(buffer, n);
    EXPECT_FALSE(error) << error.message();
    return bytes;
}

TEST(FileLock, HeldByOneOpenFileUntilItCloses)
{
    const TemporaryFolder folder;
    const fs::path counter = folder / "data2.dat";
    writeFile(counter, " 2 \r\n");
    FileHandle first = openOrFail(counter, Access::ReadWrite);
    // Opened separately from the first, though in the same process: the lock has to belong to the
    // open file. A lock owned by the whole process would be granted to both handles.
    const FileHandle second = openOrFail(counter, Access::ReadWrite);
    std::error_code error;
    ASSERT_EQ(tryLockExclusively(first, error), LockAttempt::Held) << error.message();
    EXPECT_EQ(tryLockExclusively(second, error), LockAttempt::Busy);

    // A launch that only asks which set comes next reads the locked counter.
    EXPECT_EQ(readAll(openOrFail(counter, Access::Read)), " 2 \r\n");

    // A second handle of the locked file keeps the lock after the first closes.
    FileHandle copy = duplicate(first, error);
    ASSERT_TRUE(copy.valid()) << error.message();
    // Closing one of two handles must not drop the lock, so the attempt after this still finds it
    // busy; only closing the copy as well frees it.
    ASSERT_FALSE(first.close());
    EXPECT_EQ(tryLockExclusively(second, error), LockAttempt::Busy);
    copy.close();
    EXPECT_EQ(tryLockExclusively(second, error), LockAttempt::Held) << error.message();
}

TEST(Rename, ReplacesAFileAnotherHandleHoldsOpen)
{
    const TemporaryFolder folder;
    const fs::path counter = folder / "data2.dat";
    const fs::path fresh = folder / ".data2.dat.tmp-1-0";
    writeFile(counter, "old");
    writeFile(fresh, "new");
    // The target is both open and locked during the rename, as it is when a launch replaces the
    // counter it holds.
    const FileHandle held = openOrFail(counter, Access::ReadWrite);
    std::error_code error;
    ASSERT_EQ(tryLockExclusively(held, error), LockAttempt::Held);

    ASSERT_FALSE(renameOver(fresh, counter));
    EXPECT_EQ(readFile(counter), "new");
    EXPECT_FALSE(fs::exists(fresh));
    // The held file lives on, no longer named: the holder can tell it was replaced.
    const auto opened = statusOf(held, error);
    const auto named = identityAt(counter, true, error);
    // Both optionals must hold a value before they are dereferenced below.
    ASSERT_TRUE(opened && named);
    // The handle still refers to the old file while the name now leads to the new one. Equal
    // identities here would let a holder of a replaced file believe that its lock still guards the
    // name.
    EXPECT_NE(opened->identity, *named);
}

TEST(Identity, TellsTwoNamesOfOneFileFromTwoFiles)
{
    const TemporaryFolder folder;
    // Both files hold the same byte, so only their identity can tell them apart, not their
    // content.
    writeFile(folder / "a", "x");
    writeFile(folder / "b", "x");
    std::error_code error;
    ASSERT_FALSE(hardLink(folder / "a", folder / "a2"));
    // An existing target is refused, not replaced: "b" stays a file of its own, which the
    // comparison with "a" below depends on.
    EXPECT_EQ(hardLink(folder / "a", folder / "b"), std::errc::file_exists);

    const auto a = identityAt(folder / "a", true, error);
    const auto a2 = identityAt(folder / "a2", true, error);
    const auto b = identityAt(folder / "b", true, error);
    ASSERT_TRUE(a && a2 && b);
    EXPECT_EQ(*a, *a2);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(identityAt(folder / "missing", true, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(Open, NamesWhatIsMissingAndTellsAFolderFromAFile)
{
    const TemporaryFolder folder;
    std::error_code error;
    EXPECT_FALSE(openFile(folder / "missing", {}, error).valid());
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    // A counter that turned into a folder must be reported as no file, not as a denied one.
    const FileHandle opened = openFile(folder.path(), {}, error);
    // Opening the folder succeeds, and it is the status of the handle that shows it to be no
    // regular file.
    ASSERT_TRUE(opened.valid()) << error.message();
    const auto status = statusOf(opened, error);
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->regular);

    const FileHandle made = createNewFile(folder / "new", error);
    ASSERT_TRUE(made.valid()) << error.message();
    // The name is taken from the moment of the first creation, even while that handle is still
    // open and nothing has been written.
    EXPECT_FALSE(createNewFile(folder / "new", error).valid());
    EXPECT_EQ(error, std::errc::file_exists);
}

TEST(ReadOnlyMark, IsSeenOnAFileMarkedByTheStandardLibrary)
{
    const TemporaryFolder folder;
    const fs::path file = folder / "data2.dat";
    writeFile(file, "0\r\n");
    std::error_code error;
    ASSERT_TRUE(statusAt(file, error));
    // Checked before the change too, so that a mark reported for every file could not pass the
    // test.
    EXPECT_FALSE(statusAt(file, error)->markedReadOnly);
    // On Windows this sets the read-only attribute; on POSIX it takes the write bits away.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto status = statusAt(file, error);
    ASSERT_TRUE(status) << error.message();
    EXPECT_TRUE(status->regular);
    EXPECT_TRUE(status->markedReadOnly);
    // Takes the mark off again before the temporary folder goes, since Windows by default refuses
    // to delete a read-only file.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

TEST(FolderRights, AWritableFolderIsOpenAndAMissingOneIsNot)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(mayReplaceFilesIn(folder.path()));
    EXPECT_FALSE(mayReplaceFilesIn(folder / "missing"));
    // Asking leaves nothing behind.
    EXPECT_TRUE(folder.fileNames().empty());
}

TEST(WriteAt, WritesPastTheEndAndReadsBackInOrder)
{
    const TemporaryFolder folder;
    std::error_code error;
    FileHandle file = createNewFile(folder / "data.dat", error);
    ASSERT_TRUE(file.valid()) << error.message();
    const std::string tail = "tail";
    const std::string head = "head";
    // Written out of order on purpose: the tail at offset 8 makes the file 12 bytes long, and the
    // head then fills bytes 0 to 3 without cutting it short. Bytes 4 to 7 were never written and
    // read as zeros.
    ASSERT_FALSE(writeAt(file, std::as_bytes(std::span(tail)), 8));
    ASSERT_FALSE(writeAt(file, std::as_bytes(std::span(head)), 0));
    ASSERT_FALSE(flushToDisk(file));
    ASSERT_FALSE(file.close());
    // The length 12 is given because a string built from the literal alone would end at the first
    // zero byte, after "head".
    EXPECT_EQ(readFile(folder / "data.dat"), std::string("head\0\0\0\0tail", 12));
}

TEST(Utf8Names, ReachTheSystemWhole)
{
    const TemporaryFolder folder;
    // Mixes letters of two UTF-8 bytes with a sign of three, so a conversion that goes byte by
    // byte or through a narrow code page would spoil the name.
    const std::string name = "\xD0\xB2\xD0\xBE\xD0\xBF\xD1\x80\xD0\xBE\xD1\x81\xD1\x8B \xE2\x82\xAC.csv";   // вопросы €.csv
    const fs::path file = folder.path() / pathFromUtf8(name);
    writeFile(file, "x");
    // The folder holds just this one file, so the first entry is the name as the system stored it.
    const auto listed = fs::directory_iterator(folder.path())->path().filename();
    EXPECT_EQ(utf8Of(listed), name);
    EXPECT_EQ(listed, pathFromUtf8(name));
}

} // namespace
} // namespace quiz::platform::testing
