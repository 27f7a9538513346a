#include "GameWindow.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Guards against a question left alone never timing out, timing out a tick early, or the
// program living on after its time-out message.
TEST(EndToEnd, QuestionLeftAloneTimesOutAfter46Seconds)
{
    GameProcess game(std::string("0\r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();

    const auto started = std::chrono::steady_clock::now();
    Desktop::click(*window, startButton);
    const auto box = Desktop::waitForWindow(game.pid(), messageName, 60s);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(box) << "no time-out message within a minute";
    EXPECT_GE(waited.count(), 45.5) << "the 46th tick, not the 45th, ends the question";

    expectMessageAndDismiss(game, *box, QMessageBox::NoIcon, "You have run out of time... Please try again.");
    EXPECT_EQ(game.waitForExit(10s), 0);
}

} // namespace
} // namespace quiz::test
