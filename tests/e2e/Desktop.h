#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>

namespace quiz::test {

using namespace std::chrono_literals;

// The X display the program runs on, seen from the outside: windows found and clicked through
// xdotool, their pixels read back, a close asked for as the close box would.
class Desktop {
public:
    // The first visible window of process `pid` whose name matches the regular expression.
    static std::optional<WId> findWindow(qint64 pid, const QString& namePattern);
    static std::optional<WId> waitForWindow(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout);
    static bool waitUntilGone(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout);

    static void movePointer(WId window, QPoint at);
    static void click(WId window, QPoint at);
    // Parks the pointer in the screen's far corner, where it hovers over nothing of ours.
    static void movePointerAway();
    // Gives `window` the keyboard focus and types the keys, named as xdotool names them.
    static void pressKeys(WId window, const QStringList& keys);
    static QImage grab(WId window);
    // Puts `window` on top of the others, so that what grab() reads is its own.
    static void raise(WId window);
    // Sends WM_DELETE_WINDOW, as the title bar's close box does.
    static void requestClose(WId window);

    // False if no window manager announced itself on the screen in time.
    static bool waitForWindowManager(std::chrono::milliseconds timeout);
    // The outer rectangle of `window` with the frame a window manager put around it, on the screen.
    static QRect frameGeometry(WId window);
};

// Polls `done` while keeping this process's events flowing; false if it never came true.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

} // namespace quiz::test
