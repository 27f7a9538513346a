#pragma once

#include <optional>
#include <string>

// The platform's side of TimeZone: posix/ or windows/, chosen by CMake.
namespace quiz::test::os {

// Sets TZ to `zone`, or unsets it, and has the C runtime read it again.
void setZone(const std::optional<std::string>& zone);

} // namespace quiz::test::os
