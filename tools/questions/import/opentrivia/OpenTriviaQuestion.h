#pragma once

#include "ImportedQuestion.h"
#include "JsonValueHandler.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quiz::questions::import {

// One object of the Open Trivia Database's results list, read into a SourceQuestion: its six
// fields checked and kept, any other member skipped. Used once: construct, then read().
class OpenTriviaQuestion final : public JsonValueHandler {
public:
    // `line` is where the object's "{" is; `outerDepth` how many lists and objects hold it.
    OpenTriviaQuestion(JsonFeed& feed, int outerDepth, std::size_t number, int line);

    SourceQuestion read();

private:
    enum class Field { Other, Category, Type, Difficulty, Question, CorrectAnswer, IncorrectAnswers };

    void value(int depth, Kind kind, std::string& text) override;
    void name(int depth, std::string& name) override;
    void keepText(Kind kind, std::string& text);
    void checkComplete() const;

    SourceQuestion m_question;
    Field m_field = Field::Other;
    std::array<bool, 7> m_given{};
    std::string m_type;
    std::string m_correct;
    std::vector<std::string> m_incorrect;
};

} // namespace quiz::questions::import
