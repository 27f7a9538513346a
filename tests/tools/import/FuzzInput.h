#pragma once

#include "ImportedQuestion.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace quiz::questions::import {

// Lines as expat counts them (LF, CR LF and a lone CR each end one), an upper bound for files
// in other encodings.
inline int linesIn(std::string_view bytes)
{
    int lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        lines += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    return lines;
}

// A refusal must say where and what: a line of the text, a column, a message.
inline void checkRefusal(const SourceError& error, std::string_view bytes)
{
    if (error.line() < 1 || error.line() > linesIn(bytes) || error.column() < 1 || error.message().empty())
        std::abort();
}

// Questions come numbered from 1 in file order, each at a line of the text.
inline void checkPlace(const SourceQuestion& question, std::size_t number, int lastLine, std::string_view bytes)
{
    if (question.number != number || question.line < lastLine || question.line < 1 || question.line > linesIn(bytes))
        std::abort();
}

} // namespace quiz::questions::import
