#pragma once

#include "ImportedQuestion.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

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

// A case of a reader's table: its text, the questions it yields as the test describes them, and
// the refusal that stops it, if any.
struct ReaderCase {
    const char* name;
    std::string text;
    std::vector<std::string> questions;
    const char* error = "";   // a part of the refusal's message; "" when the whole text reads
    int line = 0;
    int column = 0;
};

// Test names already say which case ran; gtest would print the raw bytes.
using quiz::test::PrintTo;

// Expects the reading refused with a message holding `error`, at `line` and `column`; or, for an
// empty `error`, read to the end.
inline void expectRefusal(const ReadOutcome& outcome, const std::string& error, int line, int column)
{
    if (error.empty()) {
        EXPECT_FALSE(outcome.error) << outcome.error->message();
        return;
    }
    ASSERT_TRUE(outcome.error) << "read to the end; expected: " << error;
    EXPECT_NE(outcome.error->message().find(error), std::string::npos) << outcome.error->message();
    EXPECT_EQ(outcome.error->line(), line) << outcome.error->message();
    EXPECT_EQ(outcome.error->column(), column) << outcome.error->message();
}

} // namespace quiz::questions::import::test
