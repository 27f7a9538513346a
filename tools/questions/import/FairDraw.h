#pragma once

#include <cstdint>
#include <random>

namespace quiz::questions::import {

// A number below `bound` (at least 1), each as likely as the others, the same on every platform:
// std::mt19937_64's output is fixed by the standard, the standard's distributions are not.
std::uint64_t drawBelow(std::mt19937_64& engine, std::uint64_t bound);

} // namespace quiz::questions::import
