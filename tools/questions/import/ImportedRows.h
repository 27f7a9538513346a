#pragma once

#include "AnswerPlacement.h"
#include "ImportedQuestion.h"
#include "QuestionRow.h"
#include "QuestionSkip.h"
#include "SkipTally.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quiz::questions::import {

struct ImportOptions {
    std::uint64_t seed = defaultShuffleSeed;   // for the answers' shuffle
};

// The rows of a question bank read by any QuestionSource, one at a time as the CSV reader yields
// them: the texts as a player sees them, the answers placed, the letter of the right one. Each
// question the game cannot take goes to the skip handler as it is met, and into skips(). Throws
// what the source throws (SourceError).
class ImportedRows {
public:
    using SkipHandler = std::function<void(const QuestionSkip&)>;

    // `file` names the bank in place() as the author knows it.
    ImportedRows(QuestionSource& source, std::string file, ImportOptions options = {}, SkipHandler onSkip = {});

    // A row's `line` is the line its question starts on, or, for a format without lines, the
    // question's number in the file.
    std::optional<QuestionRow> next();

    // Of the row next() gave last, for drawing games by them: "" and nullopt where the source has none.
    const std::string& lastCategory() const { return m_category; }
    const std::optional<std::string>& lastDifficulty() const { return m_difficulty; }

    // "bank.gift:12:" or "bank.json: question 7:", for warnings about a row next() gave.
    std::string place(const QuestionRow& row) const;

    std::size_t rowsTaken() const { return m_rowsTaken; }
    const SkipTally& skips() const { return m_skips; }
    // "150 rows taken, 3 skipped (...)", once the last row is read.
    std::string summary() const { return importSummary(m_rowsTaken, m_skips); }

private:
    QuestionSource& m_source;
    std::string m_file;
    ImportOptions m_options;
    SkipHandler m_onSkip;
    // A source gives the lines of all its questions or of none: then rows carry numbers.
    bool m_numbered = false;
    std::string m_category;
    std::optional<std::string> m_difficulty;
    std::size_t m_rowsTaken = 0;
    SkipTally m_skips;
};

} // namespace quiz::questions::import
