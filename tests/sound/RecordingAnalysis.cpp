/*
 * Finds sound in a recording, either by loudness or by sliding a known pattern along it and
 * scoring each offset. Positions are sample indexes, and ranges reaching outside the recording are
 * clamped, so callers may pass generous bounds. The pattern searches share one score, which
 * ignores volume.
 */
#include "RecordingAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quiz::test {

namespace {

std::int64_t clampIndex(std::span<const std::int16_t> recording, std::int64_t i)
{
    return std::clamp<std::int64_t>(i, 0, std::int64_t(recording.size()));
}

double correlationAt(std::span<const std::int16_t> recording, std::span<const std::int16_t> pattern,
                     std::int64_t at)
{
    // Dividing by both energies cancels the level: pattern {1, 2} against recording {2, 4} gives
    // 10 / sqrt(20 * 5) = 1. Digital silence would divide by zero and scores 0 instead. The caller
    // keeps the whole pattern inside the recording.
    double dot = 0, energyR = 0, energyP = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const double r = recording[std::size_t(at) + i];
        const double p = pattern[i];
        dot += r * p;
        energyR += r * r;
        energyP += p * p;
    }
    return energyR > 0 && energyP > 0 ? dot / std::sqrt(energyR * energyP) : 0.0;
}

} // namespace

std::optional<std::int64_t> firstLoud(std::span<const std::int16_t> recording, std::int64_t from,
                                      std::int64_t to)
{
    for (std::int64_t i = clampIndex(recording, from); i < clampIndex(recording, to); ++i)
        if (std::abs(recording[std::size_t(i)]) > loudThreshold)
            return i;
    return std::nullopt;
}

std::optional<std::int64_t> lastLoud(std::span<const std::int16_t> recording, std::int64_t from,
                                     std::int64_t to)
{
    // The end is exclusive, so the search starts one before it; an empty range ends at once.
    for (std::int64_t i = clampIndex(recording, to) - 1; i >= clampIndex(recording, from); --i)
        if (std::abs(recording[std::size_t(i)]) > loudThreshold)
            return i;
    return std::nullopt;
}

std::optional<std::int64_t> findPattern(std::span<const std::int16_t> recording,
                                        std::span<const std::int16_t> pattern, std::int64_t from,
                                        std::int64_t to, double minCorrelation)
{
    // Keeps every compared stretch inside the recording. A pattern longer than the recording makes
    // this negative, so the loop never runs and nothing is found.
    const std::int64_t last =
        std::min(clampIndex(recording, to), std::int64_t(recording.size()) - std::int64_t(pattern.size()));
    for (std::int64_t at = clampIndex(recording, from); at < last; ++at) {
        if (correlationAt(recording, pattern, at) < minCorrelation)
            continue;
        // Resampling smears the match over a few samples: take the best of them.
        std::int64_t best = at;
        // A first hit at 500 is compared with offsets up to 515, so a later repeat of the pattern
        // cannot take its place.
        for (std::int64_t near = at + 1; near < std::min(last, at + 16); ++near)
            if (correlationAt(recording, pattern, near) > correlationAt(recording, pattern, best))
                best = near;
        return best;
    }
    return std::nullopt;
}

double bestCorrelation(std::span<const std::int16_t> recording, std::span<const std::int16_t> pattern,
                       std::int64_t from, std::int64_t to)
{
    const std::int64_t last =
        std::min(clampIndex(recording, to), std::int64_t(recording.size()) - std::int64_t(pattern.size()));
    // Correlation cannot fall below -1, so this result also stands for a range with no offset to
    // try.
    double best = -1;
    for (std::int64_t at = clampIndex(recording, from); at < last; ++at)
        best = std::max(best, correlationAt(recording, pattern, at));
    return best;
}

} // namespace quiz::test
