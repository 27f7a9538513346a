#include "Desktop.h"

#include "ChildProcess.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz::test {

namespace {

QString xdotool(const QStringList& arguments, int* exitCode = nullptr)
{
    std::vector<std::string> argv{"xdotool"};
    for (const QString& argument : arguments)
        argv.push_back(argument.toStdString());
    const ProcessOutput result = runProcess({argv}, 10s);
    if (exitCode)
        *exitCode = result.exitStatus;
    return QString::fromLocal8Bit(result.out).trimmed();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QTest::qWait(50);
    }
    return true;
}

std::optional<WId> Desktop::findWindow(qint64 pid, const QString& namePattern)
{
    int exitCode = 0;
    const QString found = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", namePattern}, &exitCode);
    if (exitCode != 0 || found.isEmpty())
        return std::nullopt;
    return WId(found.split('\n').first().toULongLong());
}

std::optional<WId> Desktop::waitForWindow(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout)
{
    std::optional<WId> window;
    waitUntil([&] { return (window = findWindow(pid, namePattern)).has_value(); }, timeout);
    return window;
}

bool Desktop::waitUntilGone(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return !findWindow(pid, namePattern); }, timeout);
}

void Desktop::click(WId window, QPoint at)
{
    xdotool({"mousemove", "--window", QString::number(window), QString::number(at.x()), QString::number(at.y()),
             "click", "1"});
}

void Desktop::movePointerAway()
{
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomRight();
    xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())});
}

void Desktop::pressKeys(WId window, const QStringList& keys)
{
    xdotool({"windowfocus", "--sync", QString::number(window)});
    xdotool(QStringList{"key", "--delay", "50"} + keys);
}

QImage Desktop::grab(WId window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

void Desktop::requestClose(WId window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        throw std::runtime_error("not on an X display");
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

} // namespace quiz::test
