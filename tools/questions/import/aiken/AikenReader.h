#pragma once

#include "AikenLine.h"
#include "ImportedQuestion.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace quiz::questions::import {

// Reads Aiken text: a question's text on one line or several, its options "A. text" or "A) text"
// lettered in order, then "ANSWER: B"; blank lines between questions. Text with no options before
// a blank line and more text is yielded as a description, to be skipped. Throws SourceError at
// any other departure from that, naming the line and column.
class AikenReader : public QuestionSource {
public:
    explicit AikenReader(std::streambuf& in);

    std::optional<SourceQuestion> next() override;

    static constexpr std::size_t questionLimit = 1024 * 1024;

private:
    bool readLine();
    AikenLine firstLine();
    void readOptions(SourceQuestion& question, AikenLine line);
    int column(std::size_t byte) const;
    [[noreturn]] void refuse(std::size_t byte, const std::string& message) const;

    std::streambuf& m_in;
    std::string m_text;          // the line read last
    int m_lineNumber = 0;
    bool m_held = false;         // m_text, read after a description, starts the next question
    std::size_t m_questionBytes = 0;
    std::size_t m_number = 0;
};

} // namespace quiz::questions::import
