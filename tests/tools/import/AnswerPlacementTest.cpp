#include "AnswerPlacement.h"
#include "ReferringAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace quiz::questions::import {
namespace {

constexpr AnswerOrder sourceOrder = {0, 1, 2, 3};

PlayableQuestion withLastAnswer(std::string last)
{
    return {"Which?", {"Paris", "Lyon", "Nice", std::move(last)}, 0};
}

class ReferringAnswerTest : public testing::TestWithParam<const char*> {};

// Guards against "all of the above" moved above the answers it speaks of, in each language of
// the banks authors keep.
TEST_P(ReferringAnswerTest, KeepsTheSourceOrder)
{
    EXPECT_TRUE(refersToOtherAnswers(GetParam()));
    EXPECT_EQ(placeAnswers(withLastAnswer(GetParam()), SourceOrder::Authored, 1, defaultShuffleSeed), sourceOrder);
}

INSTANTIATE_TEST_SUITE_P(
    English, ReferringAnswerTest,
    testing::Values("All of the above", "all of these", "ALL THE ABOVE", "None of the above", "None of these",
                    "None", "Neither", "Both", "Both A and B", "A and C", "B or D", "Neither A nor B", "A & B",
                    "Answers A, B and C", "All answers are correct", "None of the other answers", "Any of the above",
                    "All are correct", "None is correct", "Both of them", "Neither of these"));
INSTANTIATE_TEST_SUITE_P(
    Spanish, ReferringAnswerTest,
    testing::Values("Todas las anteriores", "Ninguna de las anteriores", "TODAS LAS ANTERIORES",
                    "Todas las respuestas son ciertas", "Ninguna de las otras respuestas es correcta",
                    "Ninguna es correcta", "Todas serían válidas", "Todas las opciones serían recomendables",
                    "Ninguna de las opciones sería posible utilizarla en esta situación", "Todo lo anterior",
                    "Ambas son correctas", "Las dos anteriores", "Ninguna", "A y B", "B o C", "Ni A ni B",
                    "Ninguna de las dos"));
INSTANTIATE_TEST_SUITE_P(
    French, ReferringAnswerTest,
    testing::Values("Toutes les réponses", "Aucune de ces réponses", "Toutes les réponses précédentes",
                    "TOUTES LES RÉPONSES", "Aucune réponse n'est correcte", "Aucune n’est correcte",
                    "Toutes sont justes", "Tout ce qui précède", "Les deux", "Aucune", "A et C", "Réponses A ou B",
                    "reponses A et B", "Aucune des deux"));

// Guards against a bank losing its shuffle because an ordinary answer has "all" or a letter in it;
// most are answers of the shared test banks.
TEST(ReferringAnswerTest, OrdinaryAnswersDoNotCount)
{
    for (const char* answer : {
             "En edificios de varias plantas la sala de telecomunicaciones tiende a ubicarse en el mismo lugar en "
             "todas las plantas.",
             "todas las versiones de Word cambian la orientación de página igual (archivo->diseño de página)",
             "Asegurar que podemos subir todas nuestras fotos a Instagram",
             "Both std::ios::app and std::ios::out will create a new file",
             "all the data is stored in an orderly manner", "All class items are private unless specified",
             "Canalización en suelo técnico", "Vitamin A", "Plan B", "a cat and a dog", "Paris", "Dos", "Two",
             "Deux", "C'est la vie", "d'accord", "Área de trabajo", "All statements must end with a semi-colon (;)",
             "int *c = &b;"})
        EXPECT_FALSE(refersToOtherAnswers(answer)) << answer;
}

// Guards against an author's "keep the order" being overridden.
TEST(AnswerPlacementTest, KeepsTheOrderTheSourceAsksFor)
{
    for (std::size_t number = 1; number <= 20; ++number)
        EXPECT_EQ(placeAnswers(withLastAnswer("Lille"), SourceOrder::Kept, number, defaultShuffleSeed), sourceOrder);
}

struct PlacementCase {
    SourceOrder sourceOrder;
    const char* lastAnswer;
    enum { Kept, Shuffled, ShuffledLastStays } placement;
};

// Guards against a reader's own right-answer-first order being kept because one of its answers is
// "None" (a word in a vocabulary list), against "none of the above" put among the answers it
// speaks of, and against an author's order with such an answer being shuffled.
TEST(AnswerPlacementTest, PlacesByWhatTheSourceOrderMeans)
{
    const std::set<std::size_t> anyLetter = {0, 1, 2, 3}, aToC = {0, 1, 2}, d = {3};
    for (const PlacementCase& c : {
             PlacementCase{SourceOrder::MadeUp, "None", PlacementCase::Shuffled},
             PlacementCase{SourceOrder::MadeUp, "todo", PlacementCase::Shuffled},
             PlacementCase{SourceOrder::MadeUp, "Lille", PlacementCase::Shuffled},
             PlacementCase{SourceOrder::MadeUp, "None of the above", PlacementCase::ShuffledLastStays},
             PlacementCase{SourceOrder::MadeUp, "Todas las anteriores", PlacementCase::ShuffledLastStays},
             PlacementCase{SourceOrder::Authored, "None", PlacementCase::Kept},
             PlacementCase{SourceOrder::Authored, "None of the above", PlacementCase::Kept},
             PlacementCase{SourceOrder::Kept, "None of the above", PlacementCase::Kept},
         }) {
        SCOPED_TRACE(c.lastAnswer);
        std::array<std::set<std::size_t>, 4> lettersOf;   // for each source answer, the letters it stood at
        for (std::size_t number = 1; number <= 100; ++number) {
            const AnswerOrder order =
                placeAnswers(withLastAnswer(c.lastAnswer), c.sourceOrder, number, defaultShuffleSeed);
            for (std::size_t letter = 0; letter < 4; ++letter)
                lettersOf[order[letter]].insert(letter);
        }
        for (std::size_t answer = 0; answer < 4; ++answer) {
            const std::set<std::size_t> expected = c.placement == PlacementCase::Kept       ? std::set{answer}
                                                   : c.placement == PlacementCase::Shuffled ? anyLetter
                                                   : answer == 3                            ? d
                                                                                            : aToC;
            EXPECT_EQ(lettersOf[answer], expected) << "answer " << answer;
        }
    }
}

std::array<int, 4> rightLetterCounts(std::uint64_t seed, std::size_t questions)
{
    std::array<int, 4> counts{};
    for (std::size_t number = 1; number <= questions; ++number) {
        const AnswerOrder order = placeAnswers(withLastAnswer("Lille"), SourceOrder::Authored, number, seed);
        ++counts[static_cast<std::size_t>(std::ranges::find(order, std::size_t{0}) - order.begin())];
    }
    return counts;
}

// Guards against a bank written right answer first becoming a game where A always wins, or one
// letter being favoured.
TEST(AnswerPlacementTest, SpreadsTheRightAnswerOverTheLetters)
{
    const std::array<int, 4> counts = rightLetterCounts(defaultShuffleSeed, 400);
    for (std::size_t letter = 0; letter < 4; ++letter) {
        EXPECT_GT(counts[letter], 70) << "letter " << char('A' + letter);
        EXPECT_LT(counts[letter], 130) << "letter " << char('A' + letter);
    }
}

// Guards against a shuffle that can only reach some orders (a draw that is off by one makes
// Sattolo's cycles, a biased one leaves orders out).
TEST(AnswerPlacementTest, ReachesEveryOrder)
{
    std::set<AnswerOrder> seen;
    for (std::size_t number = 1; number <= 2400; ++number)
        seen.insert(shuffledOrder(defaultShuffleSeed, number));
    EXPECT_EQ(seen.size(), 24u);
}

// Guards against a build that differs from one run, or one question, to the next, and against a
// seed that changes nothing.
TEST(AnswerPlacementTest, TheSeedAloneDecides)
{
    EXPECT_EQ(rightLetterCounts(defaultShuffleSeed, 100), rightLetterCounts(defaultShuffleSeed, 100));
    std::size_t differ = 0;
    for (std::size_t number = 1; number <= 50; ++number)
        differ += shuffledOrder(defaultShuffleSeed, number) != shuffledOrder(defaultShuffleSeed + 1, number);
    EXPECT_GT(differ, 25u);
}

// Guards against the same bank building a different file on another platform or standard
// library (a std::uniform_int_distribution or std::shuffle slipping in): these orders were worked
// out apart from this code, from the engine's definition in the standard.
TEST(AnswerPlacementTest, OrdersAreTheSameEverywhere)
{
    EXPECT_EQ(shuffledOrder(defaultShuffleSeed, 1), (AnswerOrder{3, 2, 1, 0}));
    EXPECT_EQ(shuffledOrder(defaultShuffleSeed, 2), (AnswerOrder{0, 2, 1, 3}));
    EXPECT_EQ(shuffledOrder(12345, 7), (AnswerOrder{2, 3, 1, 0}));
}

} // namespace
} // namespace quiz::questions::import
