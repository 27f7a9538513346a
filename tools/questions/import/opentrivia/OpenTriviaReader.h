#pragma once

#include "ImportedQuestion.h"
#include "JsonFeed.h"

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

namespace quiz::questions::import {

// Reads the Open Trivia Database's JSON, {"response_code": 0, "results": [{...}, ...]} or a bare
// list of question objects, one question object at a time, so that a bank of any size streams.
// Texts are HTML, as the site sends them. Throws SourceError naming the line and the question.
class OpenTriviaReader : public QuestionSource {
public:
    explicit OpenTriviaReader(std::streambuf& in);

    std::optional<SourceQuestion> next() override;

private:
    void openDocument();
    void readMembers();
    void closeDocument();
    [[noreturn]] void refuseNext(const std::string& expected, const std::string& inside);

    JsonFeed m_feed;
    enum class State { Start, InList, Done } m_state = State::Start;
    bool m_bareList = false;
    bool m_resultsSeen = false;
    std::size_t m_members = 0;   // of the top-level object, so far
    std::size_t m_number = 0;    // questions so far
};

} // namespace quiz::questions::import
