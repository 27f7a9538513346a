/*
 * Decides whether a question can be played, or gives the first reason it cannot. The reader's own
 * skip comes first, then the count and credit of the answers, and last the texts, which are turned
 * into what a player sees only when the cheaper checks pass. Judge holds the question by reference
 * while it does this, and its helpers word the details of a skip.
 */
#include "QuestionRules.h"

#include "QuestionFile.h"
#include "SkipReasons.h"
#include "jet/Utf8.h"
#include "jet/reader/Names.h"
#include "text/PlayerText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace quiz::questions::import {
namespace {

constexpr double fullCredit = 100;

bool isFullyRight(double fraction)
{
    return fraction >= fullCredit;
}

// A negative fraction is a penalty for a wrong answer, no credit.
bool givesPartialCredit(double fraction)
{
    // The negated test makes a NaN, which compares false with everything, count as partial credit
    // rather than as none.
    return !(fraction <= 0) && !isFullyRight(fraction);
}

std::string letterOf(std::size_t answer)
{
    return std::string(1, static_cast<char>('A' + answer));
}

std::string percent(double fraction)
{
    // to_chars without a precision writes the shortest digits that read back as the same value, so
    // 50 gives "50%" and 33.33333 gives "33.33333%"; 32 characters hold any double in that form.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fraction).ptr;
    return std::string(digits.data(), end) + '%';
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& items)
{
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return list;
}

// "answer B", "answers B and D".
std::string answersNamed(const std::vector<std::size_t>& answers)
{
    std::vector<std::string> letters;
    std::ranges::transform(answers, std::back_inserter(letters), letterOf);
    return (answers.size() == 1 ? "answer " : "answers ") + listed(letters);
}

std::string textName(std::size_t text)
{
    return text == 0 ? "the question" : "answer " + letterOf(text - 1);
}

// Gives indices from 0 in ascending order, so the letters made from them come out in order too.
std::vector<std::size_t> answersWhere(const std::vector<SourceAnswer>& answers, bool (*holds)(double))
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (holds(answers[i].fraction))
            found.push_back(i);
    return found;
}

// The case pairs that sameName folds are of equal length in UTF-8, so texts of unequal length
// differ; most others differ at a letter of ASCII already.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == y)
            continue;
        // One byte beyond ASCII on either side hands the whole texts to sameName, as a single byte
        // of a longer sequence cannot be folded on its own.
        if ((x | y) >= 0x80)
            return jet::sameName(a, b);
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

// No text has more UTF-16 units than bytes, so most need no decoding.
std::size_t utf16Length(std::string_view text)
{
    // For a short text this is the byte count, which may exceed the true length: "é" is two bytes
    // but one unit. That is enough for a test against maxTextLength, and a length over the limit
    // is always the exact one.
    return text.size() <= maxTextLength ? text.size() : jet::utf16Length(text);
}

class Judge {
public:
    explicit Judge(const SourceQuestion& question) : m_question(question) {}

    std::variant<PlayableQuestion, QuestionSkip> verdict() const
    {
        if (m_question.skip)
            return skip(*m_question.skip);
        if (auto fault = creditFault())
            return *fault;
        std::array<text::PlayerText, 5> texts = {text::playerText(m_question.stem)};
        for (std::size_t i = 0; i < 4; ++i)
            texts[i + 1] = text::playerText(m_question.answers[i].text);
        if (auto fault = textFault(texts))
            return *fault;
        // The [0] relies on creditFault having found exactly one fully right answer. The texts are
        // moved out only now, after textFault has read them.
        PlayableQuestion playable{std::move(texts[0].text), {}, answersWhere(m_question.answers, isFullyRight)[0]};
        for (std::size_t i = 0; i < 4; ++i)
            playable.answers[i] = std::move(texts[i + 1].text);
        return playable;
    }

private:
    QuestionSkip skip(std::string_view reason, std::string detail = {}) const
    {
        return {m_question.line, m_question.number, std::string(reason), std::move(detail)};
    }

    std::optional<QuestionSkip> creditFault() const
    {
        const auto& answers = m_question.answers;
        // Answers past a reader's cap count as well, so the detail tells the real number: 6 kept
        // and 2 left out give "8 answers".
        const std::size_t met = answers.size() + m_question.answersLeftOut;
        if (met != 4)
            return skip(skip_reason::notFourAnswers, std::to_string(met) + (met == 1 ? " answer" : " answers"));
        const auto right = answersWhere(answers, isFullyRight);
        if (right.empty()) {
            // With fractions 50, 50, 0 and 0 the detail is "the best answer gives 50%"; when no
            // answer is above 0 it stays empty.
            const double best = std::ranges::max(answers, {}, &SourceAnswer::fraction).fraction;
            return skip(skip_reason::noneFullyRight, best > 0 ? "the best answer gives " + percent(best) : "");
        }
        if (right.size() > 1)
            return skip(skip_reason::severalFullyRight, answersNamed(right));
        // Fractions 100, 50, 0 and -25 give "answer B gives 50%"; 100, 50, 0 and 25 give "answers
        // B and D give 50% and 25%".
        const auto partial = answersWhere(answers, givesPartialCredit);
        if (!partial.empty()) {
            std::vector<std::string> credits;
            for (const std::size_t i : partial)
                credits.push_back(percent(answers[i].fraction));
            return skip(skip_reason::partialCredit,
                        answersNamed(partial) + (partial.size() == 1 ? " gives " : " give ") + listed(credits));
        }
        return std::nullopt;
    }

    // texts: the question, then answers A to D.
    std::optional<QuestionSkip> textFault(const std::array<text::PlayerText, 5>& texts) const
    {
        // Tested before the empty texts, so a text that is empty and also refers to media is
        // reported for its media.
        if (std::ranges::any_of(texts, &text::PlayerText::refersToMedia))
            return skip(skip_reason::media);
        if (texts[0].text.empty())
            return skip(skip_reason::emptyQuestion);
        for (std::size_t i = 1; i < texts.size(); ++i)
            if (texts[i].text.empty())
                return skip(skip_reason::emptyAnswer, textName(i));
        // Compares each pair of answers once, leaving the question out. Index 1 is answer A, hence
        // the i - 1 and j - 1; "Paris" as B and "PARIS" as D give: answers B and D: "Paris", in
        // the spelling of the first.
        for (std::size_t i = 1; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (sameIgnoringCase(texts[i].text, texts[j].text))
                    return skip(skip_reason::repeatedAnswer,
                                answersNamed({i - 1, j - 1}) + ": \"" + texts[i].text + '"');
        // Starts at 0 because the question is held to the same limit; a text of exactly
        // maxTextLength units passes.
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (const std::size_t length = utf16Length(texts[i].text); length > maxTextLength)
                return skip(skip_reason::tooLong, textName(i) + " has " + std::to_string(length) +
                                                      " characters; a column holds at most " +
                                                      std::to_string(maxTextLength));
        return std::nullopt;
    }

    const SourceQuestion& m_question;
};

} // namespace

std::variant<PlayableQuestion, QuestionSkip> judgeQuestion(const SourceQuestion& question)
{
    return Judge(question).verdict();
}

} // namespace quiz::questions::import
