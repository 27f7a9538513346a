#include "FileReplacement.h"

#include "FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quiz::fileio {
namespace {

constexpr int createAttempts = 100;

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

// Temporary files are named ".<target>.tmp-<pid>-<n>", so a later replacement can tell whose
// they are.
std::string temporaryPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".tmp-";
}

// The process that made a temporary file of ours, read from the rest of its name ("<pid>-<n>").
std::optional<pid_t> creatorOf(std::string_view rest)
{
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-')
        return std::nullopt;
    return pid;
}

// A process killed while it replaced `target` leaves its temporary file behind. Those of
// processes that no longer exist are removed; one whose process runs may still be written.
void removeAbandonedTemporaries(const std::filesystem::path& target)
{
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folderOf(target), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::optional<pid_t> creator = creatorOf(std::string_view(name).substr(prefix.size()));
        if (creator && ::kill(*creator, 0) != 0 && errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
}

// A temporary file beside the target, removed again unless it was renamed into place.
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

    // Flushes and closes; the close may report a delayed write error.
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
    std::filesystem::path m_path;
    FileDescriptor m_descriptor;
    bool m_kept = false;
};

// Makes the rename itself survive a crash. The new file is in place by now, so a failure here
// changes nothing the caller could act on.
void syncFolder(const std::filesystem::path& folder)
{
    if (const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        descriptor.valid())
        ::fsync(descriptor.get());
}

} // namespace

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
        syncFolder(temporary.path().parent_path());
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

} // namespace quiz::fileio
