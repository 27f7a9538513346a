/*
 * Makes special files with mknod and mkfifo, and returns a failure as text, so the caller decides
 * what a missing right means.
 */
#include "SpecialFiles.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace quiz::test {

std::optional<std::string> makeNullDevice(const std::filesystem::path& path)
{
    // The umask still takes bits away from the mode given here.
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        return std::string("mknod: ") + std::strerror(errno) + " (needs the right to make device nodes)";
    return std::nullopt;
}

std::optional<std::string> makeFifo(const std::filesystem::path& path)
{
    if (::mkfifo(path.c_str(), 0644) != 0)
        return std::string("mkfifo: ") + std::strerror(errno);
    return std::nullopt;
}

} // namespace quiz::test
