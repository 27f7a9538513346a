#pragma once

#include "GiftBlock.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace quiz::questions::import {

// A question longer than this is refused: a file that never leaves a blank line would otherwise
// be held whole.
inline constexpr std::size_t maxGiftQuestionBytes = 4 * 1024 * 1024;

// Splits GIFT text into questions at blank lines, one line read at a time. Comment lines are
// dropped wherever they stand; a $CATEGORY line between questions sets category() for the
// questions after it. next() throws SourceError for a $CATEGORY line inside a question and a
// question longer than maxGiftQuestionBytes.
class GiftBlockReader {
public:
    explicit GiftBlockReader(std::streambuf& in) : m_in(in) {}

    std::optional<GiftBlock> next();

    // The path of the last $CATEGORY line before the block next() gave; "" before any.
    const std::string& category() const { return m_category; }

private:
    bool readLine();

    std::streambuf& m_in;
    std::string m_line;   // without its line end
    int m_lineNumber = 0;
    std::string m_category;
};

} // namespace quiz::questions::import
