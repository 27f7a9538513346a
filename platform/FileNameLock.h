#pragma once

#include "FileLock.h"
#include "NativeFile.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace quiz::platform {

// Orders the processes that replace one file by renaming a new one over its name: each holds it
// from its read to its rename, so the next reads what the last one wrote. It dies with its process.
// POSIX locks the open file (flock, which no rename breaks; a file renamed in meanwhile is locked
// again). Windows renames over no file that a handle holds open, so there it is a named mutex
// for the file's full path, and the file stays closed.
class FileNameLock {
public:
    FileNameLock() = default;
    ~FileNameLock();
    FileNameLock(FileNameLock&& other) noexcept;
    FileNameLock& operator=(FileNameLock&& other) noexcept;

    struct Taken;
    // `open` opens `file` for locking and throws what its caller reports; POSIX only calls it.
    // NotOffered leaves the caller unlocked, to play on rather than not at all.
    static Taken take(const std::filesystem::path& file, std::chrono::milliseconds wait,
                      const std::function<FileHandle()>& open);

private:
    explicit FileNameLock(FileHandle held) : m_held(std::move(held)) {}
    // The locked file on POSIX, the mutex on Windows.
    FileHandle m_held;
};

struct FileNameLock::Taken {
    LockOutcome outcome;
    FileNameLock lock;
};

} // namespace quiz::platform
