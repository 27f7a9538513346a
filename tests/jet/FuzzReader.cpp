// libFuzzer target: any bytes given to the reader must end in rows or a jet::Error. Anything else
// (a crash, a sanitizer report, another exception, a hang, memory past the limits) is a fault.
#include "jet/Error.h"
#include "jet/Layout.h"
#include "jet/reader/Reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The reader opens files by path, so each input goes into one in-memory file, rewritten per run.
const std::string& inputPath(int& fd)
{
    static const std::string path = [&] {
        fd = memfd_create("jet-fuzz-input", 0);
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

// Mutations that change the length mostly leave a partial last page, which the reader refuses on
// opening; trimming to whole pages lets them reach the structures inside.
std::size_t wholePages(const std::uint8_t* data, std::size_t size)
{
    if (size <= quiz::jet::Layout::versionOffset)
        return size;
    const std::size_t page = data[quiz::jet::Layout::versionOffset] == 0 ? quiz::jet::jet3Layout.pageSize
                                                                         : quiz::jet::jet4Layout.pageSize;
    return size < page ? size : size - size % page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int fd = -1;
    const std::string& path = inputPath(fd);
    size = wholePages(data, size);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        __builtin_trap();
    try {
        const auto database = quiz::jet::Database::open(path);
        // A mutated catalog can list one big table thousands of times; a few tables show the faults.
        auto names = database.tableNames();
        names.resize(std::min<std::size_t>(names.size(), 8));
        names.push_back("MSysObjects");
        for (const auto& name : names) {
            auto rows = database.table(name).rows();
            while (rows.next()) {
            }
        }
    } catch (const quiz::jet::Error&) {
    }
    return 0;
}
