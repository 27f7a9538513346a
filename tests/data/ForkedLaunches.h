#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quiz::test {

// Forks `processes` processes that wait for one another and then, at one moment, each run
// `rotation` `rounds` times, as launches of the game started together do. Returns every StartRow
// they got, sorted; throws std::runtime_error when a process failed.
std::vector<std::int16_t> rotateTogether(int processes, int rounds, const std::function<std::int16_t()>& rotation);

} // namespace quiz::test
