#pragma once

#include "QuestionRow.h"
#include "QuestionRowSource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quiz::questions {

// A game of 36 rows drawn from a source of any size, each row at most once, the same rows for the
// same seed. The first next() reads the whole source, keeping no more than a game's rows for each
// difficulty; each set of nine then runs easy, medium, hard. Throws quiz::DataError when fewer rows
// than a game plays are there to draw from.
class DrawnRows final : public QuestionRowSource {
public:
    // Only rows whose category holds `category` are drawn, letters A to Z in either case; all when empty.
    DrawnRows(QuestionRowSource& source, std::string category, std::uint64_t seed);

    std::optional<QuestionRow> next() override;
    std::string place(int line) const override { return m_source.place(line); }
    std::string columnName(std::size_t column) const override { return m_source.columnName(column); }
    std::string summary() const override { return m_source.summary(); }

    // The rows there were to draw from, once next() has been called.
    std::size_t takeableCount() const { return m_takeable; }

private:
    void draw();
    bool inCategory(std::string_view category) const;

    QuestionRowSource& m_source;
    std::string m_category;
    std::string m_lowerCategory;
    std::mt19937_64 m_engine;
    std::size_t m_takeable = 0;
    std::optional<std::vector<QuestionRow>> m_game;
    std::size_t m_given = 0;
};

} // namespace quiz::questions
