/*
 * Counts skips by reason and words the closing summary. The counts stand in a vector in the order
 * their reasons were first met, while a map from reason to index finds the entry to raise.
 */
#include "SkipTally.h"

#include <algorithm>

namespace quiz::questions::import {

void SkipTally::add(std::string_view reason)
{
    ++m_total;
    // A bank may name a new kind of question in every question: the lookup must not walk them all.
    const auto [at, added] = m_places.try_emplace(std::string(reason), m_counts.size());
    if (added)
        m_counts.emplace_back(reason, 1);
    else
        ++m_counts[at->second].second;
}

std::vector<std::pair<std::string, std::size_t>> SkipTally::byReason() const
{
    auto counts = m_counts;
    // The sort is stable, so reasons with equal counts keep the order in which they were first
    // met.
    std::ranges::stable_sort(counts, std::ranges::greater{}, &std::pair<std::string, std::size_t>::second);
    return counts;
}

std::string importSummary(std::size_t rowsTaken, const SkipTally& skips)
{
    std::string summary = std::to_string(rowsTaken) + (rowsTaken == 1 ? " row" : " rows") + " taken, " +
                          std::to_string(skips.total()) + " skipped";
    const auto counts = skips.byReason();
    // The first reason opens the bracket that the return closes: "5 rows taken, 3 skipped (2
    // partial credit, 1 an empty answer)".
    for (std::size_t i = 0; i < counts.size(); ++i)
        summary += (i == 0 ? " (" : ", ") + std::to_string(counts[i].second) + ' ' + counts[i].first;
    return counts.empty() ? summary : summary + ')';
}

} // namespace quiz::questions::import
