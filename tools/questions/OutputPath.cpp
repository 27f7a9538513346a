/*
 * Decides which file a write to a path would replace and refuses the rest with a DataError. lstat
 * looks at the path itself, so a symbolic link is noticed and followed, and only then is the file
 * type judged.
 */
#include "OutputPath.h"

#include "DataError.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quiz::questions {
namespace {

namespace fs = std::filesystem;

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe (FIFO)";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

[[noreturn]] void refuse(const fs::path& path, const std::string& why)
{
    throw DataError(path.string() + ": not written: " + why);
}

} // namespace

fs::path replaceableTarget(const fs::path& path)
{
    if (path.empty())
        throw DataError("not written: the name of the file to write is empty");
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // Nothing there yet, so the path can be created. Other errors, such as EACCES, are
        // refused.
        if (errno == ENOENT)
            return path;
        refuse(path, std::strerror(errno));
    }
    fs::path target = path;
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        target = fs::canonical(path, error);
        if (error)
            refuse(path, "it is a symbolic link that leads to no file (" + error.message() + ")");
        // status still describes the link; it must describe the target before the type check
        // below.
        if (::stat(target.c_str(), &status) != 0)
            refuse(path, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode))
        refuse(path, (target == path ? "it is " : "it leads to " + target.string() + ", ") + kindOf(status.st_mode) +
                         "; build replaces only a regular file");
    return target;
}

} // namespace quiz::questions
