#pragma once

#include "ImportedQuestion.h"

#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>

namespace quiz::questions::import {

// Lines counted the widest way (LF, CR LF and a lone CR each end one), an upper bound for files
// in other encodings.
inline int linesIn(const std::string& bytes)
{
    int lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        lines += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    return lines;
}

// Reads the bytes as UTF-8 and as Latin-1: the questions must come numbered from 1 in file order,
// each at a line of the text and passing `check`; a refusal must give a line of the text, a
// column and a message. Anything else aborts, for libFuzzer to report.
template <class Reader, class Check> void readEveryWay(const std::string& bytes, Check check)
{
    const int lines = linesIn(bytes);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1}) {
        std::stringbuf buffer(bytes);
        Reader reader(buffer, encoding);
        std::size_t count = 0;
        int lastLine = 1;
        try {
            while (const std::optional<SourceQuestion> question = reader.next()) {
                if (question->number != ++count || question->line < lastLine || question->line > lines)
                    std::abort();
                check(*question);
                lastLine = question->line;
            }
        } catch (const SourceError& e) {
            if (e.line() < 1 || e.line() > lines || e.column() < 1 || e.message().empty())
                std::abort();
        }
    }
}

} // namespace quiz::questions::import
