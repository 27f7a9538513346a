#pragma once

#include <string>
#include <vector>

namespace quiz::test {

// What the fakes saw, in the order they saw it: "play", "message <text>", "fatal <text>" ...
using CallLog = std::vector<std::string>;

} // namespace quiz::test
