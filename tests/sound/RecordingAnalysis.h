#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quiz::test {

// Silence on a null sink is digital zero; anything past this is sound.
constexpr int loudThreshold = 300;

// First sample in [from, to) louder than the threshold.
std::optional<std::int64_t> firstLoud(std::span<const std::int16_t> recording, std::int64_t from,
                                      std::int64_t to);
// Last sample in [from, to) louder than the threshold.
std::optional<std::int64_t> lastLoud(std::span<const std::int16_t> recording, std::int64_t from,
                                     std::int64_t to);
// Where, in [from, to), the recording best matches the pattern (normalised correlation at least
// minCorrelation): the first such stretch, at its best offset.
std::optional<std::int64_t> findPattern(std::span<const std::int16_t> recording,
                                        std::span<const std::int16_t> pattern, std::int64_t from,
                                        std::int64_t to, double minCorrelation);

// The highest normalised correlation of the pattern with the recording at any offset in [from, to).
double bestCorrelation(std::span<const std::int16_t> recording, std::span<const std::int16_t> pattern,
                       std::int64_t from, std::int64_t to);

} // namespace quiz::test
