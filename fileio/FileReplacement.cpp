#include "FileReplacement.h"

#include "FileLock.h"
#include "NativeFile.h"
#include "System.h"
#include "Utf8Path.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

namespace quiz::fileio {
namespace {

using platform::FileHandle;

constexpr int createAttempts = 100;
// Another replacement holds a new temporary file's lock only while it looks whether it is abandoned.
constexpr std::chrono::milliseconds lockWait(1000);

// Carries a failed step out of TemporaryFile to replaceFile; it never leaves this file.
struct Failed {
    ReplacementFailure failure;
};

[[noreturn]] void fail(ReplacementStep step, std::error_code error)
{
    throw Failed{{step, error}};
}

std::filesystem::path folderOf(const std::filesystem::path& target)
{
    return target.parent_path().empty() ? "." : target.parent_path();
}

// Temporary files are named ".<target>.tmp-<pid>-<n>": the process id only keeps the names of
// two writers apart. Whether a writer still lives is told by the lock it holds on its file.
std::string temporaryPrefix(const std::filesystem::path& target)
{
    return "." + platform::utf8Of(target.filename()) + ".tmp-";
}

// The rest of a temporary file's name ("<pid>-<n>"), so that nobody else's file is taken for one.
bool isTemporaryName(std::string_view rest)
{
    std::uint64_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    return error == std::errc() && pid > 0 && end != rest.data() + rest.size() && *end == '-';
}

// True when `file` is still the file at `path`: not removed or replaced since it was opened.
bool stillNamedBy(const FileHandle& file, const std::filesystem::path& path)
{
    std::error_code error;
    const auto opened = platform::statusOf(file, error);
    const auto named = platform::identityAt(path, false, error);
    return opened && named && opened->identity == *named;
}

// Removes the temporary file at `path` if no writer holds its lock: the writer was killed. A file
// that cannot be opened or locked here may still be written, and is left.
void removeIfAbandoned(const std::filesystem::path& path)
{
    std::error_code error;
    // Network file systems lock only a file open for writing.
    FileHandle file = platform::openFile(path, {.access = platform::Access::ReadWrite, .followLinks = false, .waitForWriter = false}, error);
    if (!file.valid())
        file = platform::openFile(path, {.access = platform::Access::Read, .followLinks = false, .waitForWriter = false}, error);
    if (!file.valid())
        return;
    const auto status = platform::statusOf(file, error);
    if (!status || !status->regular)
        return;
    if (lockExclusively(file, std::chrono::milliseconds(0)).outcome != LockOutcome::Held)
        return;
    // Locked, so its writer is gone; but the name may have been given to a new file meanwhile.
    if (stillNamedBy(file, path))
        platform::removeFile(path);
}

// A process killed while it replaced `target` leaves its temporary file behind; every such file
// is removed, whatever process id its name holds.
void removeAbandonedTemporaries(const std::filesystem::path& target)
{
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folderOf(target), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = platform::utf8Of(entry->path().filename());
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
        for (int attempt = 0; attempt < createAttempts && !m_file.valid(); ++attempt) {
            m_path = folder / platform::pathFromUtf8(temporaryPrefix(target) + std::to_string(platform::processId()) +
                                                     "-" + std::to_string(counter++));
            std::error_code error;
            m_file = platform::createNewFile(m_path, error);
            if (!m_file.valid() && error != std::errc::file_exists)
                fail(ReplacementStep::CreateTemporary, error);
            if (m_file.valid() && !lock())
                m_file = FileHandle();
        }
        if (!m_file.valid())
            fail(ReplacementStep::CreateTemporary, std::make_error_code(std::errc::file_exists));
    }

    ~TemporaryFile()
    {
        m_file.close();
        if (!m_kept)
            platform::removeFile(m_path);
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void setPermissions(std::filesystem::perms permissions)
    {
        if (const std::error_code error = platform::setPermissions(m_file, permissions))
            fail(ReplacementStep::SetPermissions, error);
    }

    // Flushes and closes; the close may report a delayed write error. The lock stays on.
    void finish()
    {
        if (const std::error_code error = platform::flushToDisk(m_file))
            fail(ReplacementStep::Flush, error);
        if (const std::error_code error = m_file.close())
            fail(ReplacementStep::Close, error);
    }

    const FileHandle& file() const { return m_file; }
    const std::filesystem::path& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    // False when another replacement removed the new file before it was locked. A file system
    // without locks leaves it unlocked: no other replacement can then tell it abandoned either.
    bool lock()
    {
        if (lockExclusively(m_file, lockWait).outcome == LockOutcome::Busy)
            return false;
        if (!stillNamedBy(m_file, m_path))
            return false;
        // A second handle of the same open file keeps the lock when finish() closes the first.
        std::error_code error;
        m_lock = platform::duplicate(m_file, error);
        return true;
    }

    std::filesystem::path m_path;
    FileHandle m_lock;
    FileHandle m_file;
    bool m_kept = false;
};

} // namespace

void syncFolder(const std::filesystem::path& folder)
{
    platform::syncFolder(folder);
}

std::error_code renameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return platform::renameOver(from, to);
}

void writeAt(const FileHandle& file, std::span<const std::byte> bytes, std::uint64_t offset)
{
    if (const std::error_code error = platform::writeAt(file, bytes, offset))
        throw std::system_error(error);
}

std::optional<ReplacementFailure> replaceFile(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                              const ReplacementOptions& options)
{
    return replaceFileWith(target, [&](const FileHandle& file) { fileio::writeAt(file, bytes, 0); }, options);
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
            write(temporary.file());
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
