#include "GameHarness.h"
#include "NamedCase.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

const QString timeOutText = "You have run out of time... Please try again.";

void tick(GameHarness& game, int times)
{
    for (int i = 0; i < times; ++i)
        game.form().Timer1_Timer();
}

// Guards against a coarse timer (it fires early and drifts), a wrong period, or one that runs
// on the title screen.
TEST(Countdown, Timer1IsAPreciseOneSecondTimerStartedByStart)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    ASSERT_TRUE(game.form().open());
    QTimer* timer = game.timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive()) << "waiting on the title screen";
    EXPECT_EQ(game.text("Label5"), "45");

    game.click("cmdStart");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->remainingTime(), 1000) << "a fresh period begins at Start";
}

// Guards against a count that skips or repeats a second, writes decimals, or times out early,
// late or twice.
TEST(Countdown, QuestionLeftAloneTimesOutOnThe46thTick)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    game.messages.whileOpen = [&](const QString&) { tick(game, 5); };
    game.start();
    for (int expected = 44; expected >= 0; --expected) {
        game.form().Timer1_Timer();
        ASSERT_EQ(game.text("Label5"), QString::number(expected));
    }
    EXPECT_TRUE(game.messages.shown.empty());
    EXPECT_EQ(game.closes(), 0);

    game.form().Timer1_Timer();
    EXPECT_EQ(game.messages.shown, std::vector<QString>{timeOutText});
    EXPECT_EQ(game.closes(), 1);
    EXPECT_EQ(game.text("Label5"), "0");
    EXPECT_EQ(game.log.back(), "stop");
}

// Guards against the countdown running behind a right answer's message, or not restarting
// from "45" afterwards.
TEST(Countdown, HeldAtARightAnswerThenCountsAgain)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    QString shownWhileOpen;
    bool runningWhileOpen = true;
    game.messages.whileOpen = [&](const QString&) {
        shownWhileOpen = game.text("Label5");
        runningWhileOpen = game.timer()->isActive();
    };
    game.start();
    tick(game, 10);
    game.click("cmdA");

    EXPECT_EQ(shownWhileOpen, "45");
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(game.timer()->isActive());
    EXPECT_EQ(game.text("Label5"), "45");
    game.form().Timer1_Timer();
    EXPECT_EQ(game.text("Label5"), "44");
}

// Guards against "0" on the label ending the game before the 46th tick.
TEST(Countdown, RightAnswerWhileZeroShowsIsJudgedAsUsual)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    game.start();
    tick(game, 45);
    ASSERT_EQ(game.text("Label5"), "0");
    game.click("cmdA");

    EXPECT_EQ(game.messages.shown, std::vector<QString>{"That is correct, click OK to continue!"});
    EXPECT_EQ(game.text("txtMoney"), "$100");
    EXPECT_EQ(game.text("Label5"), "45");
    EXPECT_EQ(game.closes(), 0);
}

struct EndingCase {
    const char* name;
    const char* button;
    const char* messageStart;
};

using test::PrintTo;

class BehindAnEnding : public testing::TestWithParam<EndingCase> {};

// Guards against a second ending: ticks behind a game-ending message may count down to "0" but
// must open no second message and close the window no second time.
TEST_P(BehindAnEnding, TimerKeepsCountingButTheGameEndsOnce)
{
    GameHarness game(numberedQuestions(9, [](int) { return "C"; }));
    std::vector<QString> counts;
    bool runningWhileOpen = false;
    game.messages.whileOpen = [&](const QString&) {
        runningWhileOpen = game.timer()->isActive();
        tick(game, 3);
        counts.push_back(game.text("Label5"));
        tick(game, 60);
        counts.push_back(game.text("Label5"));
    };
    game.start();
    tick(game, 2);
    game.click(GetParam().button);

    ASSERT_EQ(game.messages.shown.size(), 1u);
    EXPECT_TRUE(game.messages.shown[0].startsWith(GetParam().messageStart)) << game.messages.shown[0].toStdString();
    EXPECT_TRUE(runningWhileOpen);
    EXPECT_EQ(counts, (std::vector<QString>{"40", "0"}));
    EXPECT_EQ(game.closes(), 1);
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "stop"), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, BehindAnEnding,
                         testing::Values(EndingCase{"WrongAnswer", "cmdA", "I'm sorry"},
                                         EndingCase{"WalkAway", "Command1", "Congratulations!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against the time-out message starting a second time-out while it is open.
TEST(Countdown, TicksBehindTheTimeOutMessageEndNothing)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    game.messages.whileOpen = [&](const QString&) { tick(game, 10); };
    game.start();
    tick(game, 46);
    EXPECT_EQ(game.messages.shown, std::vector<QString>{timeOutText});
    EXPECT_EQ(game.closes(), 1);
}

// Guards against a tick that comes after the window closed acting on it.
TEST(Countdown, TickAfterTheWindowClosedDoesNothing)
{
    GameHarness game(numberedQuestions(9, cyclingLetter));
    game.start();
    tick(game, 3);
    game.form().close();
    tick(game, 50);
    EXPECT_EQ(game.text("Label5"), "42");
    EXPECT_TRUE(game.messages.shown.empty());
    EXPECT_EQ(game.closes(), 1);
}

} // namespace
} // namespace quiz::test
