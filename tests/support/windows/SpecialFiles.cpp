/*
 * Both functions create nothing and return the reason, which a caller can show when skipping.
 */
#include "SpecialFiles.h"

namespace quiz::test {

std::optional<std::string> makeNullDevice(const std::filesystem::path&)
{
    return "Windows has no device nodes in a folder";
}

std::optional<std::string> makeFifo(const std::filesystem::path&)
{
    return "Windows has no named pipes in a folder";
}

} // namespace quiz::test
