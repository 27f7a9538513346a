#pragma once

#include "ImportedQuestion.h"

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace quiz::questions::import::test {

// Every question a reader yields, and the SourceError that stopped it if one did.
struct ReadOutcome {
    std::vector<SourceQuestion> questions;
    std::optional<SourceError> error;
};

template <typename Reader>
ReadOutcome readQuestions(std::streambuf& in)
{
    ReadOutcome outcome;
    try {
        Reader reader(in);
        while (auto question = reader.next())
            outcome.questions.push_back(std::move(*question));
    } catch (const SourceError& e) {
        outcome.error = e;
    }
    return outcome;
}

template <typename Reader>
ReadOutcome readQuestions(const std::string& text)
{
    std::stringbuf in(text);
    return readQuestions<Reader>(in);
}

} // namespace quiz::questions::import::test
