/*
 * Replaces a file by filling a new file in the same folder and renaming it over the target.
 * replaceFile takes one TemporaryFile through construction, write and commit, in that order. A
 * step that fails before the rename succeeds throws DataError, and unwinding closes the descriptor
 * and removes the temporary file.
 */
#include "jet/FileReplacement.h"

#include "DataError.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quiz::jet {
namespace {

constexpr int createAttempts = 100;

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& what, int error)
{
    throw DataError("cannot write " + path.string() + ": " + what + ": " + std::strerror(error));
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : m_target(target)
    {
        // Shared by all instances and atomic, so threads of one process draw different numbers;
        // the process id separates processes.
        static std::atomic<unsigned> counter{0};
        // A bare name such as "data.dat" has an empty parent, so "." stands for the current
        // folder.
        const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
        for (int attempt = 0; attempt < createAttempts && m_fd < 0; ++attempt) {
            m_path = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                               "-" + std::to_string(counter++));
            // 0666 lets the umask decide, as for any new file.
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            // O_EXCL reports a name already taken as EEXIST, which the next number may get past;
            // other errors end the attempts at once.
            if (m_fd < 0 && errno != EEXIST)
                fail(target, "cannot create a temporary file", errno);
        }
        if (m_fd < 0)
            fail(target, "cannot create a temporary file", EEXIST);
    }

    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_path.c_str());
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::span<const std::uint8_t> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            if (n <= 0)
                fail(m_target, "writing failed", n < 0 ? errno : ENOSPC);
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
    }

    void commit()
    {
        // The bytes must be on disk before the rename, or a crash could leave the target's name on
        // incomplete content.
        if (::fsync(m_fd) != 0)
            fail(m_target, "flushing failed", errno);
        // Cleared before closing, so the destructor does not close the same number again if close
        // fails.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(m_target, "closing failed", errno);
        if (std::rename(m_path.c_str(), m_target.c_str()) != 0)
            fail(m_target, "cannot replace the file", errno);
        // The temporary name is gone after the rename, so the destructor must not unlink it.
        m_committed = true;
        syncFolder();
    }

private:
    // Makes the rename itself survive a crash. The new file is in place by now, so a failure here
    // is no reason to report the write as failed.
    void syncFolder() const
    {
        const int fd = ::open(m_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    std::filesystem::path m_target;
    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    TemporaryFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace quiz::jet
