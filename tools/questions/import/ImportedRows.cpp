/*
 * Pulls questions from a source until judgeQuestion passes one, then places its answers and builds
 * the row; a question that fails is tallied, handed to the skip handler if there is one, and
 * passed over. Category, difficulty and numbering are kept from the last row given, so a skip
 * leaves them alone.
 */
#include "ImportedRows.h"

#include "QuestionRules.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace quiz::questions::import {

ImportedRows::ImportedRows(QuestionSource& source, std::string file, ImportOptions options, SkipHandler onSkip)
    : m_source(source), m_file(std::move(file)), m_options(options), m_onSkip(std::move(onSkip))
{
}

std::optional<QuestionRow> ImportedRows::next()
{
    while (std::optional<SourceQuestion> question = m_source.next()) {
        auto verdict = judgeQuestion(*question);
        if (const auto* skip = std::get_if<QuestionSkip>(&verdict)) {
            m_skips.add(skip->reason);
            if (m_onSkip)
                m_onSkip(*skip);
            continue;
        }
        auto& playable = std::get<PlayableQuestion>(verdict);
        const AnswerOrder order = placeAnswers(playable, sourceOrderOf(*question), question->number, m_options.seed);
        m_numbered = question->line <= 0;
        // A question's number is capped at INT_MAX, since a row's line is an int.
        const int line =
            m_numbered ? static_cast<int>(std::min<std::size_t>(question->number, INT_MAX)) : question->line;
        QuestionRow row{line, {std::move(playable.question)}, std::nullopt};
        // order[letter] is the source index of the answer shown at that letter, and texts[0] holds
        // the question. With order 2, 0, 3, 1 and right 0, answer 0 goes to texts[2] and the
        // letter is "B".
        for (std::size_t letter = 0; letter < order.size(); ++letter) {
            row.texts[letter + 1] = std::move(playable.answers[order[letter]]);
            if (order[letter] == playable.right)
                row.letter = std::string(1, static_cast<char>('A' + letter));
        }
        m_category = std::move(question->category);
        m_difficulty = std::move(question->difficulty);
        ++m_rowsTaken;
        return row;
    }
    return std::nullopt;
}

std::string ImportedRows::place(const QuestionRow& row) const
{
    return m_numbered ? questionPlace(m_file, 0, static_cast<std::size_t>(row.line))
                      : questionPlace(m_file, row.line, 0);
}

} // namespace quiz::questions::import
