#include "FairDraw.h"

#include <limits>

namespace quiz::questions::import {

std::uint64_t drawBelow(std::mt19937_64& engine, std::uint64_t bound)
{
    // The top values of the engine that would favour the low numbers are drawn again.
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t unfair = (top % bound + 1) % bound;   // 2^64 mod bound
    std::uint64_t value;
    do
        value = engine();
    while (value > top - unfair);
    return value % bound;
}

} // namespace quiz::questions::import
