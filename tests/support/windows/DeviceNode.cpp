/*
 * Makes no device node; it just returns the reason as text.
 */
#include "DeviceNode.h"

namespace quiz::test {

std::optional<std::string> makeNullDevice(const std::filesystem::path&)
{
    return "Windows has no device nodes in a folder";
}

} // namespace quiz::test
