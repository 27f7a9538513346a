/*
 * Fills a SourceQuestion while the parser runs: name() sets m_field, and the value() calls after
 * it read m_field to decide where a text goes. Members may come in any order, so read() waits for
 * the end of the object before it checks that the needed ones came and puts the answers together.
 */
#include "OpenTriviaQuestion.h"

#include "SkipReasons.h"
#include <algorithm>
#include <string_view>
#include <utility>

namespace quiz::questions::import {
namespace {

// Indexed by OpenTriviaQuestion::Field; the first stands for every other name.
constexpr std::array<std::string_view, 7> fieldNames = {
    "", "category", "type", "difficulty", "question", "correct_answer", "incorrect_answers"};

} // namespace

OpenTriviaQuestion::OpenTriviaQuestion(JsonFeed& feed, int outerDepth, std::size_t number, int line)
    : JsonValueHandler(feed, outerDepth, "question " + std::to_string(number))
{
    m_question.line = line;
    m_question.number = number;
}

SourceQuestion OpenTriviaQuestion::read()
{
    parse();
    checkComplete();
    m_question.answers.push_back({{std::move(m_correct), TextFormat::Html}, 100});
    // The object holds the correct answer apart from the wrong ones, so its place at the front
    // comes from this code and not from the source.
    m_question.orderMadeUp = true;
    for (std::string& wrong : m_incorrect)
        m_question.answers.push_back({{std::move(wrong), TextFormat::Html}, 0});
    // Other types are still returned, with a reason to skip them: "matching" would give "a
    // matching question".
    if (m_type == "boolean")
        m_question.skip = skip_reason::trueFalse;
    else if (m_type != "multiple")
        m_question.skip = "a " + m_type + " question";
    return std::move(m_question);
}

void OpenTriviaQuestion::name(int depth, std::string& name)
{
    // Deeper names must leave m_field alone. Otherwise {"extra": {"incorrect_answers": "x"}} would
    // add "x" to the wrong answers from inside a skipped member.
    if (depth != 1)
        return;
    const auto found = std::ranges::find(fieldNames, name);
    // The index is the Field itself: "question" is found at 4, which is Field::Question, so the
    // table and the enum must keep the same order.
    m_field = found == fieldNames.end() ? Field::Other : static_cast<Field>(found - fieldNames.begin());
    if (m_field == Field::Other)
        return;
    bool& given = m_given[static_cast<std::size_t>(m_field)];
    if (given)
        refuse(what() + ": \"" + name + "\" is given twice");
    given = true;
}

void OpenTriviaQuestion::value(int depth, Kind kind, std::string& text)
{
    if (depth == 1 && m_field == Field::IncorrectAnswers) {
        if (kind != Kind::List)
            refuse(what() + ": \"incorrect_answers\" is not a list");
    } else if (depth == 1 && m_field != Field::Other) {
        keepText(kind, text);
    } else if (depth == 2 && m_field == Field::IncorrectAnswers) {
        if (kind != Kind::Text)
            refuse(what() + ": answer " + std::to_string(m_incorrect.size() + 1) +
                   " of \"incorrect_answers\" is not a text");
        m_incorrect.push_back(std::move(text));
    }
}

void OpenTriviaQuestion::keepText(Kind kind, std::string& text)
{
    // A null is refused too, even for category and difficulty, which may be left out altogether.
    if (kind != Kind::Text)
        refuse(what() + ": \"" + std::string(fieldNames[static_cast<std::size_t>(m_field)]) + "\" is not a text");
    switch (m_field) {
    case Field::Category: m_question.category = std::move(text); break;
    case Field::Type: m_type = std::move(text); break;
    case Field::Difficulty: m_question.difficulty = std::move(text); break;
    case Field::Question: m_question.stem = {std::move(text), TextFormat::Html}; break;
    case Field::CorrectAnswer: m_correct = std::move(text); break;
    case Field::Other:
    case Field::IncorrectAnswers: break;
    }
}

void OpenTriviaQuestion::checkComplete() const
{
    // Names the line where the object starts, since refuse() would name the line of its end.
    for (const Field needed : {Field::Type, Field::Question, Field::CorrectAnswer, Field::IncorrectAnswers})
        if (!m_given[static_cast<std::size_t>(needed)])
            throw SourceError(m_question.line, 0,
                              what() + ": \"" + std::string(fieldNames[static_cast<std::size_t>(needed)]) +
                                  "\" is missing");
}

} // namespace quiz::questions::import
