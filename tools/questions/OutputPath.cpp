/*
 * Decides which file a build may replace. The path itself is examined first, a link is then
 * followed to its end, and what stands there must be a regular file. Refusals name the path as
 * given.
 */
#include "OutputPath.h"

#include "DataError.h"
#include "Utf8Path.h"

#include <string>

namespace quiz::questions {
namespace {

namespace fs = std::filesystem;

std::string kindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a named pipe (FIFO)";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    default: return "not a regular file";
    }
}

[[noreturn]] void refuse(const fs::path& path, const std::string& why)
{
    throw DataError(platform::utf8Of(path) + ": not written: " + why);
}

} // namespace

fs::path replaceableTarget(const fs::path& path)
{
    if (path.empty())
        throw DataError("not written: the name of the file to write is empty");
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    // Comes before the test of `error`, which may be set for a missing file too. A link to nothing
    // does not return here, since the link itself exists.
    if (status.type() == fs::file_type::not_found)
        return path;
    if (error)
        refuse(path, error.message());
    fs::path target = path;
    if (fs::is_symlink(status)) {
        // Fails when the link's end does not exist.
        target = fs::canonical(path, error);
        if (error)
            refuse(path, "it is a symbolic link that leads to no file (" + error.message() + ")");
        status = fs::status(target, error);
        if (error)
            refuse(path, error.message());
    }
    // /dev/null gives "it is a device", a link to it "it leads to /dev/null, a device".
    if (!fs::is_regular_file(status))
        refuse(path, (target == path ? "it is " : "it leads to " + platform::utf8Of(target) + ", ") +
                         kindOf(status.type()) + "; build replaces only a regular file");
    return target;
}

} // namespace quiz::questions
