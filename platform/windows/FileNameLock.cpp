/*
 * Locks a file name through a named mutex derived from its full path, so the file itself is
 * neither opened nor needed. A mutex belongs to the thread that took it: the lock must be released
 * on that thread, and a second take there succeeds at once.
 */
#include "FileNameLock.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace quiz::platform {
namespace {

HANDLE mutexOf(const FileHandle& held)
{
    return reinterpret_cast<HANDLE>(held.native());
}

// Mutex names take no backslash, so the full path, in the case Windows ignores, goes by its
// 64-bit FNV-1a hash.
std::wstring mutexName(const std::filesystem::path& file)
{
    std::error_code error;
    // Relative parts and links are resolved first, so that different spellings of one path reach
    // the same mutex; weakly_canonical accepts a file that does not exist yet.
    std::wstring path = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error).native();
    if (!path.empty())
        ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : path)
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    // Sixteen hex digits and the closing null.
    wchar_t digits[17];
    std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return L"Local\\quiztycoon-file-" + std::wstring(digits);
}

} // namespace

FileNameLock::~FileNameLock()
{
    // Closing a handle does not release its mutex, so the release comes first, while the handle is
    // still open.
    if (m_held.valid())
        ::ReleaseMutex(mutexOf(m_held));
}

FileNameLock::FileNameLock(FileNameLock&& other) noexcept = default;

FileNameLock& FileNameLock::operator=(FileNameLock&& other) noexcept
{
    if (this != &other) {
        if (m_held.valid())
            ::ReleaseMutex(mutexOf(m_held));
        m_held = std::move(other.m_held);
    }
    return *this;
}

FileNameLock::Taken FileNameLock::take(const std::filesystem::path& file, std::chrono::milliseconds wait,
                                       const std::function<FileHandle()>&)
{
    // FALSE leaves the mutex unclaimed, so the wait below is the one place that takes it, whether
    // it was just created or existed already.
    const HANDLE created = ::CreateMutexW(nullptr, FALSE, mutexName(file).c_str());
    if (!created)
        return {LockOutcome::NotOffered, {}};
    FileHandle mutex(reinterpret_cast<FileHandle::Native>(created));
    // A holder that died leaves the mutex abandoned, which hands it on like a release.
    switch (::WaitForSingleObject(mutexOf(mutex), static_cast<DWORD>(wait.count()))) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: return {LockOutcome::Held, FileNameLock(std::move(mutex))};
    case WAIT_TIMEOUT: return {LockOutcome::Busy, {}};
    default: return {LockOutcome::NotOffered, {}};
    }
}

} // namespace quiz::platform
