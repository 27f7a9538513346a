#include "AnswerPlacement.h"

#include "FairDraw.h"
#include "ReferringAnswer.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>

namespace quiz::questions::import {
namespace {

// One engine seed for each (seed, question) pair, with neighbouring numbers far apart: the
// finaliser of splitmix64.
std::uint64_t engineSeed(std::uint64_t seed, std::uint64_t questionNumber)
{
    std::uint64_t z = seed + questionNumber * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Among answers the reader drew, "None" is a word of the list; "none of the above" still reads
// only below the others.
bool isPhraseOnOthers(const std::string& answer)
{
    return answer.find(' ') != std::string::npos && refersToOtherAnswers(answer);
}

} // namespace

AnswerOrder shuffledOrder(std::uint64_t seed, std::size_t questionNumber)
{
    std::mt19937_64 engine(engineSeed(seed, questionNumber));
    AnswerOrder order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[drawBelow(engine, i + 1)]);
    return order;
}

SourceOrder sourceOrderOf(const SourceQuestion& question)
{
    if (question.keepOrder)
        return SourceOrder::Kept;
    return question.orderMadeUp ? SourceOrder::MadeUp : SourceOrder::Authored;
}

AnswerOrder placeAnswers(const PlayableQuestion& question, SourceOrder sourceOrder, std::size_t questionNumber,
                         std::uint64_t seed)
{
    if (sourceOrder == SourceOrder::Kept ||
        (sourceOrder == SourceOrder::Authored && std::ranges::any_of(question.answers, refersToOtherAnswers))) {
        AnswerOrder order;
        std::iota(order.begin(), order.end(), std::size_t{0});
        return order;
    }
    AnswerOrder order = shuffledOrder(seed, questionNumber);
    if (sourceOrder == SourceOrder::MadeUp)
        std::stable_partition(order.begin(), order.end(),
                              [&](std::size_t answer) { return !isPhraseOnOthers(question.answers[answer]); });
    return order;
}

} // namespace quiz::questions::import
