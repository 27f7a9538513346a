#include "SkipTally.h"

#include <algorithm>

namespace quiz::questions::import {

void SkipTally::add(std::string_view reason)
{
    ++m_total;
    const auto it = std::ranges::find(m_counts, reason, &std::pair<std::string, std::size_t>::first);
    if (it != m_counts.end())
        ++it->second;
    else
        m_counts.emplace_back(reason, 1);
}

std::vector<std::pair<std::string, std::size_t>> SkipTally::byReason() const
{
    auto counts = m_counts;
    std::ranges::stable_sort(counts, std::ranges::greater{}, &std::pair<std::string, std::size_t>::second);
    return counts;
}

std::string importSummary(std::size_t rowsTaken, const SkipTally& skips)
{
    std::string summary = std::to_string(rowsTaken) + (rowsTaken == 1 ? " row" : " rows") + " taken, " +
                          std::to_string(skips.total()) + " skipped";
    const auto counts = skips.byReason();
    for (std::size_t i = 0; i < counts.size(); ++i)
        summary += (i == 0 ? " (" : ", ") + std::to_string(counts[i].second) + ' ' + counts[i].first;
    return counts.empty() ? summary : summary + ')';
}

} // namespace quiz::questions::import
