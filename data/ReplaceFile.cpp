#include "ReplaceFile.h"

#include "DataError.h"
#include "jet/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace quiz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& file, const std::string& reason)
{
    throw DataError("Path/File access error: could not write '" + file.string() + "': " + reason + ".");
}

std::string lastSystemError()
{
    return std::generic_category().message(errno);
}

// The read-only mark is the absence of every write bit; root would write through it otherwise.
bool markedReadOnly(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A temporary file beside the target, removed again unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, const fs::path& target, const fs::path& shownName)
    {
        std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        m_descriptor = jet::FileDescriptor(::mkstemp(name.data()));
        if (!m_descriptor.valid())
            refuse(shownName, lastSystemError());
        m_path = std::move(name);
    }
    ~TemporaryFile()
    {
        m_descriptor.close();
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    jet::FileDescriptor& descriptor() { return m_descriptor; }
    const std::string& path() const { return m_path; }
    void keep() { m_path.clear(); }

private:
    jet::FileDescriptor m_descriptor;
    std::string m_path;
};

void writeAll(int fd, std::string_view bytes, const fs::path& shownName)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            refuse(shownName, lastSystemError());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::error_code renameFile(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

void replaceFileContent(const fs::path& file, std::string_view bytes, const RenameStep& rename)
{
    // A link stays a link: the file it points to is the one replaced.
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    if (error)
        refuse(file, error.message());
    const fs::path folder = target.parent_path();

    struct stat fileStatus {};
    struct stat folderStatus {};
    if (::stat(target.c_str(), &fileStatus) != 0 || ::stat(folder.c_str(), &folderStatus) != 0)
        refuse(file, lastSystemError());
    if (!S_ISREG(fileStatus.st_mode))
        refuse(file, "it is not a regular file");
    if (markedReadOnly(fileStatus))
        refuse(file, "the file is read-only");
    if (markedReadOnly(folderStatus))
        refuse(file, "its folder is read-only");
    // The rename needs no write permission on the file itself, so ask the system for it first.
    if (!jet::FileDescriptor(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)).valid())
        refuse(file, lastSystemError());

    TemporaryFile temporary(folder, target, file);
    if (::fchmod(temporary.descriptor().get(), fileStatus.st_mode & 07777) != 0)
        refuse(file, lastSystemError());
    writeAll(temporary.descriptor().get(), bytes, file);
    if (::fsync(temporary.descriptor().get()) != 0 || !temporary.descriptor().close())
        refuse(file, lastSystemError());

    error = rename(temporary.path(), target);
    if (error)
        refuse(file, error.message());
    temporary.keep();

    // The new content is in place; syncing the folder only makes the rename itself durable
    // sooner, so a failure here changes nothing the caller could act on.
    if (const jet::FileDescriptor folderDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folderDescriptor.valid())
        ::fsync(folderDescriptor.get());
}

} // namespace quiz
