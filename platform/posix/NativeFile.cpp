/*
 * Wraps POSIX file calls so that callers see handles, optionals and error codes instead of
 * descriptors and errno. Calls that yield a handle go through one helper that pairs the descriptor
 * with its error, and the status calls share the same reading of a stat record. Errors are taken
 * from errno straight after the failing call, since a later call may overwrite it. Reading,
 * writing and locking start again when a signal interrupts them.
 */
#include "NativeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quiz::platform {
namespace {

int fd(const FileHandle& file)
{
    return static_cast<int>(file.native());
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

FileHandle opened(int descriptor, std::error_code& error)
{
    error = descriptor < 0 ? lastError() : std::error_code();
    return FileHandle(descriptor);
}

// Inode numbers are unique only within one file system, so the device belongs to the identity.
FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// One write bit for anyone is enough to clear the mark: 0444 counts as read-only, 0464 does not.
bool noWriteBits(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::error_code FileHandle::close()
{
    if (m_native == none)
        return {};
    // The handle is emptied before the result is known, so a second close does nothing rather than
    // close a descriptor number that has since gone to another file.
    return ::close(static_cast<int>(std::exchange(m_native, none))) == 0 ? std::error_code() : lastError();
}

FileHandle openFile(const std::filesystem::path& path, OpenOptions options, std::error_code& error)
{
    // Without O_CLOEXEC a program started from this process would inherit the descriptor, and with
    // it any flock lock.
    int flags = O_CLOEXEC;
    flags |= options.access == Access::Read ? O_RDONLY : options.access == Access::Write ? O_WRONLY : O_RDWR;
    // O_NOFOLLOW refuses a link only as the last part of the path; links among the folders above
    // are still followed.
    if (!options.followLinks)
        flags |= O_NOFOLLOW;
    // Opening a named pipe to read blocks until a writer comes, unless O_NONBLOCK is set.
    if (!options.waitForWriter)
        flags |= O_NONBLOCK;
    return opened(::open(path.c_str(), flags), error);
}

FileHandle createNewFile(const std::filesystem::path& path, std::error_code& error)
{
    // 0666 lets the umask decide, as for any new file.
    return opened(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666), error);
}

FileHandle openFolder(const std::filesystem::path& path, std::error_code& error)
{
    return opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), error);
}

std::optional<OpenFileStatus> statusOf(const FileHandle& file, std::error_code& error)
{
    struct stat status {};
    if (::fstat(fd(file), &status) != 0) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    return OpenFileStatus{identityOf(status), S_ISREG(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
}

std::optional<FileIdentity> identityAt(const std::filesystem::path& path, bool followLinks, std::error_code& error)
{
    struct stat status {};
    if ((followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    return identityOf(status);
}

std::optional<PathStatus> statusAt(const std::filesystem::path& path, std::error_code& error)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    // The mask drops the file type and keeps the permission bits, whose values
    // std::filesystem::perms shares: 0100644 becomes 0644.
    return PathStatus{S_ISREG(status.st_mode), noWriteBits(status), static_cast<std::filesystem::perms>(status.st_mode & 07777)};
}

bool mayReplaceFilesIn(const std::filesystem::path& folder)
{
    // Root would write through the mark otherwise.
    struct stat status {};
    // AT_EACCESS asks for the effective user, as a real write would; replacing a name in a folder
    // takes both write and search permission.
    return ::stat(folder.c_str(), &status) == 0 && !noWriteBits(status) &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::size_t readSome(const FileHandle& file, std::span<char> into, std::error_code& error)
{
    ssize_t n = 0;
    do
        n = ::read(fd(file), into.data(), into.size());
    while (n < 0 && errno == EINTR);
    // Zero with no error means the end of the file, or an empty `into`; zero with an error is a
    // failed read.
    error = n < 0 ? lastError() : std::error_code();
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

// Each pass goes on where the last write stopped: if 4 of 10 bytes at offset 100 are taken, the
// next pass writes 6 at 104. pwrite leaves the file's own position alone.
std::error_code writeAt(const FileHandle& file, std::span<const std::byte> bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        // No progress is reported as a full disk, since trying again could loop forever.
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return {};
}

std::error_code flushToDisk(const FileHandle& file)
{
    return ::fsync(fd(file)) == 0 ? std::error_code() : lastError();
}

FileHandle duplicate(const FileHandle& file, std::error_code& error)
{
    // The copy shares the open file with the original, including its position and any flock lock,
    // which lasts until both are closed or one of them unlocks.
    return opened(::fcntl(fd(file), F_DUPFD_CLOEXEC, 0), error);
}

std::error_code setPermissions(const FileHandle& file, std::filesystem::perms permissions)
{
    return ::fchmod(fd(file), static_cast<mode_t>(permissions)) == 0 ? std::error_code() : lastError();
}

LockAttempt tryLockExclusively(const FileHandle& file, std::error_code& error)
{
    // flock, not fcntl's locks: those die with any descriptor of the file this process closes.
    for (;;) {
        error.clear();
        if (::flock(fd(file), LOCK_EX | LOCK_NB) == 0)
            return LockAttempt::Held;
        if (errno == EINTR)
            continue;
        error = lastError();
        // EWOULDBLOCK alone means another holder; any other failure says that no lock can be had
        // here.
        return errno == EWOULDBLOCK ? LockAttempt::Busy : LockAttempt::NotOffered;
    }
}

std::error_code removeFile(const std::filesystem::path& path)
{
    return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // rename swaps the name in one step, so others find either the old file or the new one; it
    // fails across file systems.
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

void syncFolder(const std::filesystem::path& folder)
{
    // The renamed file is in place by then, so a failure changes nothing a caller could act on.
    std::error_code error;
    if (const FileHandle handle = openFolder(folder, error); handle.valid())
        ::fsync(fd(handle));
}

std::error_code hardLink(const std::filesystem::path& existing, const std::filesystem::path& to)
{
    // link fails when `to` exists, so unlike a rename it never replaces a file.
    return ::link(existing.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

} // namespace quiz::platform
