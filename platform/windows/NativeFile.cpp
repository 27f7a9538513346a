#include "NativeFile.h"

#include "System.h"
#include "Win32Error.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace quiz::platform {
namespace {

// Others may read, write, rename and remove a file this process holds open, as on POSIX: a
// replacement renames over a counter that a launch holds locked.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Windows locks are mandatory: the lock covers one byte far past any data, so readers pass.
constexpr std::uint64_t lockOffset = std::uint64_t(1) << 62;

HANDLE handleOf(const FileHandle& file)
{
    return reinterpret_cast<HANDLE>(file.native());
}

FileHandle opened(HANDLE handle, std::error_code& error)
{
    error = handle == INVALID_HANDLE_VALUE ? lastWin32Error() : std::error_code();
    return FileHandle(reinterpret_cast<FileHandle::Native>(handle));
}

DWORD desiredAccess(Access access)
{
    switch (access) {
    case Access::Read: return GENERIC_READ;
    case Access::Write: return GENERIC_WRITE;
    case Access::ReadWrite: return GENERIC_READ | GENERIC_WRITE;
    }
    return GENERIC_READ;
}

bool isFolder(const std::filesystem::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A handle that reads only the status, of folders too; `linkItself` opens a link, not its target.
HANDLE openForStatus(const std::filesystem::path& path, bool linkItself)
{
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (linkItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(HANDLE handle, std::error_code& error)
{
    BY_HANDLE_FILE_INFORMATION information {};
    if (!::GetFileInformationByHandle(handle, &information)) {
        error = lastWin32Error();
        return std::nullopt;
    }
    error.clear();
    return information;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& information)
{
    return {information.dwVolumeSerialNumber,
            (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

bool regular(const BY_HANDLE_FILE_INFORMATION& information)
{
    return (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED position {};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

// FILE_RENAME_FLAG_*, taken by FileRenameInfoEx (Windows 10 1709 on), which the headers give
// only to builds for that version.
constexpr auto fileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD replaceWithPosixSemantics = 0x1 | 0x2;

// Windows refuses to move a file over one that another handle holds open, unless the rename has
// POSIX semantics: then the open file lives on unnamed, as on POSIX. Wine has no such rename.
std::error_code renameOverOpenFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    const FileHandle source = opened(
        ::CreateFileW(from.c_str(), DELETE | SYNCHRONIZE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr), error);
    if (!source.valid())
        return error;
    // Without a root folder the new name must be a full path.
    const std::wstring target = std::filesystem::absolute(to, error).native();
    if (error)
        return error;
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // The flags share their place with ReplaceIfExists, which the headers may declare alone.
    std::memcpy(info, &replaceWithPosixSemantics, sizeof replaceWithPosixSemantics);
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.data(), nameBytes);
    if (!::SetFileInformationByHandle(handleOf(source), fileRenameInfoEx, info, static_cast<DWORD>(buffer.size())))
        return lastWin32Error();
    return {};
}

} // namespace

std::error_code FileHandle::close()
{
    if (m_native == none)
        return {};
    return ::CloseHandle(reinterpret_cast<HANDLE>(std::exchange(m_native, none))) ? std::error_code()
                                                                                   : lastWin32Error();
}

FileHandle openFile(const std::filesystem::path& path, OpenOptions options, std::error_code& error)
{
    const DWORD flags = options.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE handle = ::CreateFileW(path.c_str(), desiredAccess(options.access), shareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | flags, nullptr);
    // A folder is refused as access denied; POSIX opens it, and callers then tell it is no file.
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED && isFolder(path))
        handle = openForStatus(path, !options.followLinks);
    return opened(handle, error);
}

FileHandle createNewFile(const std::filesystem::path& path, std::error_code& error)
{
    return opened(::CreateFileW(path.c_str(), GENERIC_WRITE, shareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr),
                  error);
}

FileHandle openFolder(const std::filesystem::path& path, std::error_code& error)
{
    return opened(::CreateFileW(path.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                  error);
}

std::optional<OpenFileStatus> statusOf(const FileHandle& file, std::error_code& error)
{
    const auto information = informationOf(handleOf(file), error);
    if (!information)
        return std::nullopt;
    const std::uint64_t size = (std::uint64_t(information->nFileSizeHigh) << 32) | information->nFileSizeLow;
    return OpenFileStatus{identityOf(*information), regular(*information), size};
}

std::optional<FileIdentity> identityAt(const std::filesystem::path& path, bool followLinks, std::error_code& error)
{
    const FileHandle handle = opened(openForStatus(path, !followLinks), error);
    if (!handle.valid())
        return std::nullopt;
    const auto information = informationOf(handleOf(handle), error);
    return information ? std::optional(identityOf(*information)) : std::nullopt;
}

std::optional<PathStatus> statusAt(const std::filesystem::path& path, std::error_code& error)
{
    const FileHandle handle = opened(openForStatus(path, false), error);
    if (!handle.valid())
        return std::nullopt;
    const auto information = informationOf(handleOf(handle), error);
    if (!information)
        return std::nullopt;
    const bool isRegular = regular(*information);
    const bool readOnly = isRegular && (information->dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    using std::filesystem::perms;
    return PathStatus{isRegular, readOnly, readOnly ? perms::owner_read | perms::group_read | perms::others_read : perms::all};
}

bool mayReplaceFilesIn(const std::filesystem::path& folder)
{
    // The rights a folder gives come from its ACL, inherited from above; a probe file asks them
    // all at once, and goes with its handle.
    static std::atomic<unsigned> counter{0};
    const std::wstring name = L".quiztycoon-probe-" + std::to_wstring(processId()) + L"-" + std::to_wstring(counter++);
    const HANDLE probe = ::CreateFileW((folder / name).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                       nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS;
    ::CloseHandle(probe);
    return true;
}

std::size_t readSome(const FileHandle& file, std::span<char> into, std::error_code& error)
{
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), std::numeric_limits<DWORD>::max()));
    if (!::ReadFile(handleOf(file), into.data(), wanted, &got, nullptr)) {
        const DWORD code = ::GetLastError();
        std::error_code ignored;
        const auto information = informationOf(handleOf(file), ignored);
        // A folder, as POSIX reports it, rather than the denied read of a handle opened for its status.
        if (information && (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            error = std::make_error_code(std::errc::is_a_directory);
        else
            error = code == ERROR_BROKEN_PIPE ? std::error_code() : win32Error(code);
        return 0;
    }
    error.clear();
    return got;
}

std::error_code writeAt(const FileHandle& file, std::span<const std::byte> bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        OVERLAPPED position = at(offset);
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(handleOf(file), bytes.data(), chunk, &written, &position))
            return lastWin32Error();
        if (written == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        bytes = bytes.subspan(written);
        offset += written;
    }
    return {};
}

std::error_code flushToDisk(const FileHandle& file)
{
    return ::FlushFileBuffers(handleOf(file)) ? std::error_code() : lastWin32Error();
}

FileHandle duplicate(const FileHandle& file, std::error_code& error)
{
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (!::DuplicateHandle(::GetCurrentProcess(), handleOf(file), ::GetCurrentProcess(), &copy, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        copy = INVALID_HANDLE_VALUE;
    return opened(copy, error);
}

std::error_code setPermissions(const FileHandle&, std::filesystem::perms)
{
    return {};
}

LockAttempt tryLockExclusively(const FileHandle& file, std::error_code& error)
{
    OVERLAPPED position = at(lockOffset);
    if (::LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &position)) {
        error.clear();
        return LockAttempt::Held;
    }
    const DWORD code = ::GetLastError();
    error = win32Error(code);
    return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING ? LockAttempt::Busy : LockAttempt::NotOffered;
}

std::error_code removeFile(const std::filesystem::path& path)
{
    return ::DeleteFileW(path.c_str()) ? std::error_code() : lastWin32Error();
}

std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A reader that does not lock (a launch asking which set comes next, a virus scanner) holds
    // the target open for a moment: the move is tried again for about a second.
    // A read-only file is never replaced: no waiting for that.
    const DWORD attributes = ::GetFileAttributesW(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return std::make_error_code(std::errc::permission_denied);
    DWORD pause = 5;
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD code = ::GetLastError();
        if (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION)
            return win32Error(code);
        // Where the rename with POSIX semantics is missing too, the move's own error tells more.
        if (attempt == 8)
            return renameOverOpenFile(from, to) ? win32Error(code) : std::error_code();
        ::Sleep(pause);
        pause *= 2;
    }
}

void syncFolder(const std::filesystem::path&)
{
    // The rename was written through already.
}

std::error_code hardLink(const std::filesystem::path& existing, const std::filesystem::path& to)
{
    return ::CreateHardLinkW(to.c_str(), existing.c_str(), nullptr) ? std::error_code() : lastWin32Error();
}

} // namespace quiz::platform
