#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

// The file calls of the system, with one POSIX and one Windows side (posix/, windows/). Errors the
// two systems share come as std::errc values, so callers and messages need not tell them apart.
namespace quiz::platform {

// Owns an open file (a descriptor on POSIX, a handle on Windows) and closes it once.
class FileHandle {
public:
    using Native = std::intptr_t;
    // Owns nothing; -1 is also the value Windows gives an invalid handle.
    static constexpr Native none = -1;

    FileHandle() = default;
    explicit FileHandle(Native native) : m_native(native) {}
    ~FileHandle() { close(); }
    FileHandle(FileHandle&& other) noexcept : m_native(std::exchange(other.m_native, none)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            close();
            m_native = std::exchange(other.m_native, none);
        }
        return *this;
    }

    Native native() const { return m_native; }
    bool valid() const { return m_native != none; }

    // Closes now, for callers that must know whether the close succeeded (it may report a
    // delayed write error).
    std::error_code close();

private:
    Native m_native = none;
};

enum class Access { Read, Write, ReadWrite };

struct OpenOptions {
    Access access = Access::Read;
    // False: a symbolic link is refused rather than followed.
    bool followLinks = true;
    // False: a named pipe opens at once instead of waiting for its writer.
    bool waitForWriter = true;
};

// An existing file. A folder opens too, for reading its status, as on POSIX.
FileHandle openFile(const std::filesystem::path& path, OpenOptions options, std::error_code& error);
// A new file for writing, refused with std::errc::file_exists where the name is taken. Its
// permissions are what new files get there (the umask; the folder's inherited rights).
FileHandle createNewFile(const std::filesystem::path& path, std::error_code& error);
// A folder, to lock it.
FileHandle openFolder(const std::filesystem::path& path, std::error_code& error);

// Tells two names of one file apart from two files.
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t index;
    bool operator==(const FileIdentity&) const = default;
};

struct OpenFileStatus {
    FileIdentity identity;
    bool regular;
    std::uint64_t size;
};

std::optional<OpenFileStatus> statusOf(const FileHandle& file, std::error_code& error);
// The file `path` names now; with followLinks false, a link itself.
std::optional<FileIdentity> identityAt(const std::filesystem::path& path, bool followLinks, std::error_code& error);

struct PathStatus {
    bool regular;
    // The mark that refuses writing even to those the system lets through: no write bit on
    // POSIX, the read-only attribute of a file on Windows (where a folder's means nothing).
    bool markedReadOnly;
    std::filesystem::perms permissions;
};

// The file or folder `path` leads to.
std::optional<PathStatus> statusAt(const std::filesystem::path& path, std::error_code& error);

// May this process create, replace and remove files in `folder`? Asks the system; a folder
// marked read-only counts as closed.
bool mayReplaceFilesIn(const std::filesystem::path& folder);

// Bytes read from the current position, 0 at the end of the file.
std::size_t readSome(const FileHandle& file, std::span<char> into, std::error_code& error);
// All of `bytes` at `offset`; a full disk is std::errc::no_space_on_device.
std::error_code writeAt(const FileHandle& file, std::span<const std::byte> bytes, std::uint64_t offset);
std::error_code flushToDisk(const FileHandle& file);
// A second handle of the same open file, which keeps its lock.
FileHandle duplicate(const FileHandle& file, std::error_code& error);
// Exact permissions; Windows keeps what the folder gives, so there it sets nothing.
std::error_code setPermissions(const FileHandle& file, std::filesystem::perms permissions);

enum class LockAttempt {
    Held,         // until the last handle of the open file closes, or its process dies
    Busy,         // another open file holds it
    NotOffered,   // the file system keeps no lock on this file
};

// The exclusive advisory lock, without waiting. It never keeps others from reading the file.
LockAttempt tryLockExclusively(const FileHandle& file, std::error_code& error);

std::error_code removeFile(const std::filesystem::path& path);
// Moves `from` over `to` in one step, so `to` is the old file or the new one; on Windows the
// move is written through to disk before it returns.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes renames in `folder` survive a crash where the rename itself does not.
void syncFolder(const std::filesystem::path& folder);
// `to` as a second name of `existing`: std::errc::file_exists where `to` is taken;
// operation_not_permitted, operation_not_supported or function_not_supported where the file
// system keeps no hard links.
std::error_code hardLink(const std::filesystem::path& existing, const std::filesystem::path& to);

} // namespace quiz::platform
