#include "FileReplacement.h"

#include "FileDescriptor.h"
#include "FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

namespace quiz::fileio {
namespace {

constexpr int createAttempts = 100;
// Another replacement holds a new temporary file's lock only while it looks whether it is abandoned.
constexpr std::chrono::milliseconds lockWait(1000);

// Carries a failed step out of TemporaryFile to replaceFile; it never leaves this file.
struct Failed {
    ReplacementFailure failure;
};

[[noreturn]] void fail(ReplacementStep step, int error)
{
    throw Failed{{step, std::error_code(error, std::generic_category())}};
}

std::filesystem::path folderOf(const std::filesystem::path& target)
{
    return target.parent_path().empty() ? "." : target.parent_path();
}

// Temporary files are named ".<target>.tmp-<pid>-<n>": the process id only keeps the names of
// two writers apart. Whether a writer still lives is told by the lock it holds on its file.
std::string temporaryPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".tmp-";
}

// The rest of a temporary file's name ("<pid>-<n>"), so that nobody else's file is taken for one.
bool isTemporaryName(std::string_view rest)
{
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    return error == std::errc() && pid > 0 && end != rest.data() + rest.size() && *end == '-';
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `descriptor` is still the file at `path`: not removed or replaced since it was opened.
bool stillNamedBy(int descriptor, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named);
}

// Removes the temporary file at `path` if no writer holds its lock: the writer was killed. A file
// that cannot be opened or locked here may still be written, and is left.
void removeIfAbandoned(const std::filesystem::path& path)
{
    // Network file systems lock only a file open for writing.
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        file = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (lockExclusively(file.get(), std::chrono::milliseconds(0)).outcome != LockOutcome::Held)
        return;
    // Locked, so its writer is gone; but the name may have been given to a new file meanwhile.
    if (stillNamedBy(file.get(), path))
        ::unlink(path.c_str());
}

// A process killed while it replaced `target` leaves its temporary file behind; every such file
// is removed, whatever process id its name holds.
void removeAbandonedTemporaries(const std::filesystem::path& target)
{
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folderOf(target), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(prefix) && isTemporaryName(std::string_view(name).substr(prefix.size())))
            removeIfAbandoned(entry->path());
    }
}

// A temporary file beside the target, locked for as long as it lives so that no other replacement
// takes it for abandoned, and removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target)
    {
        static std::atomic<unsigned> counter{0};
        const std::filesystem::path folder = folderOf(target);
        for (int attempt = 0; attempt < createAttempts && !m_descriptor.valid(); ++attempt) {
            m_path = folder / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            // 0666 lets the umask decide, as for any new file.
            m_descriptor = FileDescriptor(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!m_descriptor.valid() && errno != EEXIST)
                fail(ReplacementStep::CreateTemporary, errno);
            if (m_descriptor.valid() && !lock())
                m_descriptor = FileDescriptor();
        }
        if (!m_descriptor.valid())
            fail(ReplacementStep::CreateTemporary, EEXIST);
    }

    ~TemporaryFile()
    {
        m_descriptor.close();
        if (!m_kept)
            ::unlink(m_path.c_str());
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void setPermissions(std::filesystem::perms permissions)
    {
        if (::fchmod(m_descriptor.get(), static_cast<mode_t>(permissions)) != 0)
            fail(ReplacementStep::SetPermissions, errno);
    }

    // Flushes and closes; the close may report a delayed write error. The lock stays on.
    void finish()
    {
        if (::fsync(m_descriptor.get()) != 0)
            fail(ReplacementStep::Flush, errno);
        if (!m_descriptor.close())
            fail(ReplacementStep::Close, errno);
    }

    int descriptor() const { return m_descriptor.get(); }
    const std::filesystem::path& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    // False when another replacement removed the new file before it was locked. A file system
    // without locks leaves it unlocked: no other replacement can then tell it abandoned either.
    bool lock()
    {
        if (lockExclusively(m_descriptor.get(), lockWait).outcome == LockOutcome::Busy)
            return false;
        if (!stillNamedBy(m_descriptor.get(), m_path))
            return false;
        // A second descriptor of the same open file keeps the lock when finish() closes the first.
        m_lock = FileDescriptor(::fcntl(m_descriptor.get(), F_DUPFD_CLOEXEC, 0));
        return true;
    }

    std::filesystem::path m_path;
    FileDescriptor m_lock;
    FileDescriptor m_descriptor;
    bool m_kept = false;
};

} // namespace

void syncFolder(const std::filesystem::path& folder)
{
    if (const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        descriptor.valid())
        ::fsync(descriptor.get());
}

std::error_code renameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

void writeAt(int descriptor, std::span<const std::byte> bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::system_error(n < 0 ? errno : ENOSPC, std::generic_category());
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
}

std::optional<ReplacementFailure> replaceFile(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                              const ReplacementOptions& options)
{
    return replaceFileWith(target, [&](int descriptor) { writeAt(descriptor, bytes, 0); }, options);
}

std::optional<ReplacementFailure> replaceFileWith(const std::filesystem::path& target, const ContentWriter& write,
                                                  const ReplacementOptions& options)
{
    removeAbandonedTemporaries(target);
    try {
        TemporaryFile temporary(target);
        if (options.permissions)
            temporary.setPermissions(*options.permissions);
        try {
            write(temporary.descriptor());
        } catch (const std::system_error& e) {
            return ReplacementFailure{ReplacementStep::Write, e.code()};
        }
        temporary.finish();
        if (const std::error_code error = options.rename(temporary.path(), target))
            return ReplacementFailure{ReplacementStep::Rename, error};
        temporary.keep();
        options.syncFolder(temporary.path().parent_path());
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

} // namespace quiz::fileio
