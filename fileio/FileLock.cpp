/*
 * Polls a lock attempt that does not block, pausing longer each time, until the lock is held, not
 * offered or out of time.
 */
#include "FileLock.h"

#include <algorithm>
#include <thread>

namespace quiz::fileio {

LockResult lockExclusively(const platform::FileHandle& file, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    // Short first pauses: a rival launch holds the lock for a few milliseconds at most.
    std::chrono::microseconds pause(500);
    for (;;) {
        std::error_code error;
        switch (platform::tryLockExclusively(file, error)) {
        case platform::LockAttempt::Held: return {LockOutcome::Held, {}};
        case platform::LockAttempt::NotOffered: return {LockOutcome::NotOffered, error};
        case platform::LockAttempt::Busy: break;
        }
        const auto now = Clock::now();
        // Checked after the attempt, so a `wait` of zero still tries once.
        if (now >= deadline)
            return {LockOutcome::Busy, std::make_error_code(std::errc::resource_unavailable_try_again)};
        // Cut to the time left, so one last attempt comes at the deadline.
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        // Doubles from 500 to 16000 microseconds, then stays at 20000.
        pause = std::min(pause * 2, std::chrono::microseconds(20'000));
    }
}

} // namespace quiz::fileio
