#pragma once

#include "NativeFile.h"

#include <chrono>
#include <system_error>

namespace quiz::fileio {

enum class LockOutcome {
    Held,         // the caller holds the lock until it closes the file
    Busy,         // another open file held it all the time given
    NotOffered,   // the file system keeps no locks on this file; `error` says why
};

struct LockResult {
    LockOutcome outcome;
    std::error_code error;
};

// Takes the exclusive advisory lock on the open `file`, trying again until `wait` has passed. The
// lock dies with the last handle of that open file, and so with a process that is killed while
// holding it.
LockResult lockExclusively(const platform::FileHandle& file, std::chrono::milliseconds wait);

} // namespace quiz::fileio
