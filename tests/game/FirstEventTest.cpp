/*
 * Checks that work deferred to a widget's first event runs after that event and only once. The
 * widget's paints and the deferred work write into one shared log, so the order and number of its
 * entries show when the work ran. Short waits keep the event loop turning, which gives late or
 * repeated work time to show up.
 */
#include "FirstEvent.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

class LoggingWidget : public QWidget {
public:
    explicit LoggingWidget(std::vector<std::string>& log) : m_log(log) { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::blue);
        m_log.push_back("paint");
    }

private:
    // Held by reference, so the log must outlive the widget; the tests declare it first for that
    // reason.
    std::vector<std::string>& m_log;
};

// Guards against deferred work that runs before the first frame (holding it up), never, or again
// with every later paint.
TEST(FirstEvent, WorkRunsOnceAfterTheFirstPaint)
{
    std::vector<std::string> log;
    LoggingWidget widget(log);
    afterFirstPaint(widget, [&log] { log.push_back("work"); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty()) << "the work ran before the widget showed";

    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(QTest::qWaitFor([&log] { return !log.empty() && log.back() == "work"; }, 2000)) << "no work";
    widget.repaint();
    widget.update();
    QTest::qWait(50);

    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "paint");
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1) << "the work ran again with a later paint";
}

// Guards against work that runs on events it was not waiting for, or again on a later one.
TEST(FirstEvent, WorkWaitsForTheFirstOfItsEvents)
{
    std::vector<std::string> log;
    LoggingWidget window(log);
    // The children are declared after their parent, so they are destroyed first and detach
    // themselves; the other order would make the parent delete stack objects.
    QWidget first(&window);
    QWidget watched(&window);
    first.setFocusPolicy(Qt::StrongFocus);
    watched.setFocusPolicy(Qt::StrongFocus);
    watched.setGeometry(100, 0, 100, 100);
    first.setFocus();
    afterFirstEvent(watched, {QEvent::Enter, QEvent::FocusIn}, [&log] { log.push_back("work"); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::qWait(50);
    const auto works = [&log] { return std::count(log.begin(), log.end(), "work"); };
    EXPECT_EQ(works(), 0) << "the work ran on a paint or on another widget's focus";

    watched.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return works() == 1; }, 2000)) << "no work on the focus";
    // Enter is on the list too, but the focus has already used up the work, so the count must stay
    // at 1.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), watched.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&watched, &enter);
    QTest::qWait(50);
    EXPECT_EQ(works(), 1) << "the work ran again";
}

} // namespace
} // namespace quiz::test
