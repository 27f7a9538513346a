#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quiz::questions::import {

// How many questions were skipped for each reason, for the summary at the end of an import.
class SkipTally {
public:
    void add(std::string_view reason);
    std::size_t total() const { return m_total; }
    // Most frequent first; reasons as often met in the order first met.
    std::vector<std::pair<std::string, std::size_t>> byReason() const;

private:
    std::vector<std::pair<std::string, std::size_t>> m_counts;   // in the order first met
    std::unordered_map<std::string, std::size_t> m_places;       // each reason's place in m_counts
    std::size_t m_total = 0;
};

// "150 rows taken, 3 skipped (2 a true/false question, 1 not four answers)".
std::string importSummary(std::size_t rowsTaken, const SkipTally& skips);

} // namespace quiz::questions::import
