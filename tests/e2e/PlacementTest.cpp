#include "GameWindow.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace quiz::test {
namespace {

// Where the frame's top-left corner belongs: centred on the available area, but never above or to
// the left of it, so the title bar stays on a screen smaller than the window.
QPoint expectedFrameTopLeft(const QRect& area, QSize frame)
{
    return {std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
            std::max(area.top(), area.top() + (area.height() - frame.height()) / 2)};
}

// The game gives the manager a fifth of a second to say how it will frame the window, and centres
// it unframed (10 px off under openbox) when no answer comes. Openbox announces itself before it
// is ready to answer, which on a loaded machine can take longer; so wait until it answers a window
// of the test's own before starting the game.
bool managerAnswersFrameRequests(std::chrono::milliseconds timeout)
{
    return waitUntil([] {
        QWidget probe;
        return !expectedFrameMargins(probe).isNull();
    }, timeout);
}

// Guards against a window centred as if it had no frame, so that under a window manager the frame
// stands half a title bar low, and against a title bar pushed off a screen smaller than the window.
TEST(Placement, FrameIsCentredWithItsTitleBarOnScreen)
{
    ASSERT_TRUE(Desktop::waitForWindowManager(10s)) << "run this under a window manager";
    ASSERT_TRUE(managerAnswersFrameRequests(20s)) << "the window manager does not say how it frames windows";
    GameProcess game(std::string("0\r\n"));
    const auto window = Desktop::waitForWindow(game.pid(), gameWindowName, 20s);
    ASSERT_TRUE(window) << game.standardError().toStdString();
    // The manager frames and places the window as it maps it; give it a moment to settle.
    QRect frame;
    waitUntil([&] {
        const QRect previous = frame;
        frame = Desktop::frameGeometry(*window);
        return frame.height() > 573 && frame == previous;
    }, 5s);
    ASSERT_GT(frame.height(), 573) << "the window manager put no title bar on the window";

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint expected = expectedFrameTopLeft(area, frame.size());
    EXPECT_LE(std::abs(frame.left() - expected.x()), 2) << "frame at x " << frame.left() << " on a screen " << area.width() << " wide";
    EXPECT_LE(std::abs(frame.top() - expected.y()), 2) << "frame at y " << frame.top() << " on a screen " << area.height() << " high";
    Desktop::requestClose(*window);
    EXPECT_EQ(game.waitForExit(10s), 0);
}

} // namespace
} // namespace quiz::test
