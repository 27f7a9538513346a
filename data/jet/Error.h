#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace quiz::jet {

// The one failure type of the Jet engine, reader and writer alike. Its message names the file (or
// the row and column) and the fault, in words a player's error report can show as they are.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The writer's refusal of a text that holds a character the format has no code for. Besides the
// message, it gives the place in the caller's rows (both from 0), so a caller can name it its way.
class UnstorableCharacter : public Error {
public:
    UnstorableCharacter(const std::string& message, std::size_t row, std::size_t column, char32_t character)
        : Error(message), m_row(row), m_column(column), m_character(character)
    {
    }
    std::size_t row() const { return m_row; }
    std::size_t column() const { return m_column; }
    char32_t character() const { return m_character; }

private:
    std::size_t m_row;
    std::size_t m_column;
    char32_t m_character;
};

} // namespace quiz::jet
