#pragma once

#include <QEventLoop>
#include <QTimer>

namespace quiz::test {

// Lets the event loop run, as the game's would, for a while.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace quiz::test
