/*
 * Polls a non-blocking flock, with growing pauses, until the lock is held, the time is up or
 * locking fails for another reason.
 */
#include "FileLock.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace quiz::fileio {

LockResult lockExclusively(int descriptor, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    // Short first pauses: a rival launch holds the lock for a few milliseconds at most.
    std::chrono::microseconds pause(500);
    for (;;) {
        // Tried before the deadline is looked at, so a wait of zero still makes one attempt.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return {LockOutcome::Held, {}};
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return {LockOutcome::NotOffered, std::error_code(errno, std::generic_category())};
        const auto now = Clock::now();
        if (now >= deadline)
            return {LockOutcome::Busy, std::make_error_code(std::errc::resource_unavailable_try_again)};
        // Pauses run 0.5, 1, 2, 4, 8, 16, then 20 ms, cut to the time left.
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(20'000));
    }
}

} // namespace quiz::fileio
