#pragma once

#include "DataError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiz::questions::import {

// How the bytes of a source file are read: as UTF-8 (a byte-order mark allowed), or as Latin-1
// when the author says so, for files that declare UTF-8 but are not.
enum class Encoding { Utf8, Latin1 };

// How a source marks up a text; the rules after the readers turn each into what a player sees.
enum class TextFormat { Plain, Html, Markdown, MoodleAuto };

struct SourceText {
    std::string text;   // UTF-8, as the source wrote it once its own escapes are undone
    TextFormat format = TextFormat::Plain;
};

struct SourceAnswer {
    SourceText text;
    double fraction = 0;   // percent of the credit: 100 fully right, 0 wrong, anything else partial
};

// One question as a source file holds it, before any rule of the game is applied. A reader gives
// every question it meets, the ones the game cannot take included: those carry `skip`, so the
// skip is reported once, in one form, after the readers.
struct SourceQuestion {
    int line = 0;              // where the question starts, from 1; 0 for formats without lines
    std::size_t number = 0;    // its place among the file's questions, from 1
    std::optional<std::string> skip;   // the reader's reason it is no row: "a true/false question"
    SourceText stem;
    std::vector<SourceAnswer> answers;
    std::size_t answersLeftOut = 0;   // met past a reader's cap, counted but not kept
    bool keepOrder = false;    // the source says the answers are not to be shuffled
    bool orderMadeUp = false;  // the reader put the answers in an order of its own (right one first)
    std::string category;      // "" when the source has none
    std::optional<std::string> difficulty;   // "easy", "medium", "hard" where the source says
};

// A reader of one format: yields the file's questions in file order, one at a time, so that a
// bank of any size streams. Throws SourceError at the first text it cannot read on.
class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    virtual std::optional<SourceQuestion> next() = 0;
};

// A fault in a source file at a line and, where it can be pinned down, a column in characters
// (both from 1; 0 when not known). Formats without lines give the question's number instead.
class SourceError : public DataError {
public:
    SourceError(int line, int column, std::string message)
        : DataError(std::move(message)), m_line(line), m_column(column)
    {
    }
    int line() const { return m_line; }
    int column() const { return m_column; }
    std::string message() const { return what(); }

private:
    int m_line;
    int m_column;
};

} // namespace quiz::questions::import
