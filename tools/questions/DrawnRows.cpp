#include "DrawnRows.h"

#include "DataError.h"
#include "FairDraw.h"
#include "QuestionFile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quiz::questions {
namespace {

// Easy, medium, hard: a row of no known difficulty stands with the medium ones.
constexpr std::size_t levelCount = 3;
constexpr std::size_t perLevel = rowsPlayed / levelCount;   // in a game: 3 in each set of nine
static_assert(questionsPerSet % levelCount == 0, "each set holds as many rows of each difficulty");

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

std::size_t levelOf(std::string_view difficulty)
{
    const std::string lower = lowerCase(difficulty);
    return lower == "easy" ? 0 : lower == "hard" ? 2 : 1;
}

// How many rows of each difficulty the game takes: a third each where there are enough, the
// shortfall from the nearest difficulty that has rows to spare. `kept` holds a game's rows at least.
std::array<std::size_t, levelCount> takenOf(const std::array<std::vector<QuestionRow>, levelCount>& kept)
{
    std::array<std::size_t, levelCount> taken{};
    for (std::size_t level = 0; level < levelCount; ++level)
        taken[level] = std::min(perLevel, kept[level].size());
    for (std::size_t level = 0; level < levelCount; ++level) {
        std::size_t missing = perLevel - std::min(perLevel, kept[level].size());
        for (std::size_t distance = 1; distance < levelCount && missing > 0; ++distance)
            for (const std::size_t other : {level - distance, level + distance}) {
                if (other >= levelCount)   // below 0 wraps past the end too
                    continue;
                const std::size_t lent = std::min(missing, kept[other].size() - taken[other]);
                taken[other] += lent;
                missing -= lent;
            }
    }
    return taken;
}

} // namespace

DrawnRows::DrawnRows(QuestionRowSource& source, std::string category, std::uint64_t seed)
    : m_source(source), m_category(std::move(category)), m_lowerCategory(lowerCase(m_category)), m_engine(seed)
{
}

std::optional<QuestionRow> DrawnRows::next()
{
    if (!m_game)
        draw();
    if (m_given == m_game->size())
        return std::nullopt;
    return std::move((*m_game)[m_given++]);
}

bool DrawnRows::inCategory(std::string_view category) const
{
    return m_category.empty() || lowerCase(category).find(m_lowerCategory) != std::string::npos;
}

void DrawnRows::draw()
{
    // A reservoir for each difficulty: every row read so far is as likely as the others to be kept.
    std::array<std::vector<QuestionRow>, levelCount> kept;
    std::array<std::size_t, levelCount> seen{};
    while (std::optional<QuestionRow> row = m_source.next()) {
        if (!inCategory(m_source.lastCategory()))
            continue;
        ++m_takeable;
        const std::size_t level = levelOf(m_source.lastDifficulty());
        const std::size_t number = seen[level]++;
        if (number < rowsPlayed)
            kept[level].push_back(std::move(*row));
        else if (const std::uint64_t slot = import::drawBelow(m_engine, number + 1); slot < rowsPlayed)
            kept[level][slot] = std::move(*row);
    }
    if (m_takeable < rowsPlayed)
        throw DataError(m_source.place(0) + " " + std::to_string(m_takeable) +
                        (m_takeable == 1 ? " question" : " questions") + " to draw from" +
                        (m_category.empty() ? "" : " in categories containing \"" + m_category + "\"") +
                        ", fewer than the " + std::to_string(rowsPlayed) + " a game plays; no game drawn");

    // The rows taken of each difficulty in a random order, easy first, then dealt to the sets in
    // turn, so that each set runs from easy to hard.
    std::vector<QuestionRow> taken;
    const std::array<std::size_t, levelCount> counts = takenOf(kept);
    for (std::size_t level = 0; level < levelCount; ++level) {
        std::vector<QuestionRow>& rows = kept[level];
        for (std::size_t i = 0; i < counts[level]; ++i) {
            std::swap(rows[i], rows[i + import::drawBelow(m_engine, rows.size() - i)]);
            taken.push_back(std::move(rows[i]));
        }
    }
    // Rows of one difficulty (or of none given) have nothing to grow by: they keep their draw order.
    if (std::ranges::count(counts, std::size_t{0}) == levelCount - 1) {
        m_game = std::move(taken);
        return;
    }
    m_game.emplace();
    for (std::size_t set = 0; set < static_cast<std::size_t>(setsPlayed); ++set)
        for (std::size_t place = 0; place < questionsPerSet; ++place)
            m_game->push_back(std::move(taken[place * setsPlayed + set]));
}

} // namespace quiz::questions
