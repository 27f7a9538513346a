/*
 * Takes an exclusive lock on whatever file the name leads to, opening and locking anew as long as
 * the locked file turns out to have lost the name.
 */
#include "FileNameLock.h"

namespace quiz::platform {
namespace {

// False once another process renamed a new file over the name: its lock is not the one to hold.
bool stillNamedBy(const FileHandle& file, const std::filesystem::path& path)
{
    std::error_code error;
    const auto opened = statusOf(file, error);
    const auto named = identityAt(path, true, error);
    // Both lookups must succeed: a name that is gone counts as lost, just like one that leads to
    // another file.
    return opened && named && opened->identity == *named;
}

} // namespace

// No unlock call is needed: a flock lock ends with the last descriptor of its open file, so it
// moves and ends with the handle.
FileNameLock::~FileNameLock() = default;
FileNameLock::FileNameLock(FileNameLock&& other) noexcept = default;
FileNameLock& FileNameLock::operator=(FileNameLock&& other) noexcept = default;

FileNameLock::Taken FileNameLock::take(const std::filesystem::path& file, std::chrono::milliseconds wait,
                                       const std::function<FileHandle()>& open)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        FileHandle opened = open();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Past the deadline the wait is held at zero, so a reopened file still gets one try.
        const LockResult lock = lockExclusively(opened, std::max(left, std::chrono::milliseconds(0)));
        if (lock.outcome == LockOutcome::Busy)
            return {LockOutcome::Busy, {}};
        if (lock.outcome == LockOutcome::NotOffered)
            return {LockOutcome::NotOffered, FileNameLock(std::move(opened))};
        if (stillNamedBy(opened, file))
            return {LockOutcome::Held, FileNameLock(std::move(opened))};
    }
}

} // namespace quiz::platform
