/*
 * Drives and observes another process's windows by two routes. Searching, pointer moves, clicks,
 * keys and raising each run xdotool as a child process, while close requests, window manager
 * detection and frame geometry go straight to the X server over the connection Qt already holds.
 * That second route and the screen grabs therefore need a running QGuiApplication. What depends on
 * another process's timing is polled through waitUntil.
 */
#include "Desktop.h"

#include "RunProgram.h"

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
    const ProcessOutput result = runProgram(argv, 10s);
    if (exitCode)
        *exitCode = result.exitStatus;
    return QString::fromLocal8Bit(result.out).trimmed();
}

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        throw std::runtime_error("not on an X display");
    return x11->connection();
}

// Interns the name, creating it on the server if it is new, and yields XCB_ATOM_NONE when no reply
// comes. xcb hands replies over as malloc'ed memory, hence the free.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    auto cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

// The condition is tested before the clock, so even a zero timeout gets one try. A slow condition
// can overrun the deadline, which is looked at only between polls.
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
    // With --all a window must match both the process and the name; matches come one id per line.
    const QString found = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", namePattern}, &exitCode);
    if (exitCode != 0 || found.isEmpty())
        return std::nullopt;
    return WId(found.split('\n').first().toULongLong());
}

std::optional<WId> Desktop::waitForWindow(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout)
{
    std::optional<WId> window;
    // The lambda stores each search result, so window ends as the last one found, or empty after a
    // timeout.
    waitUntil([&] { return (window = findWindow(pid, namePattern)).has_value(); }, timeout);
    return window;
}

bool Desktop::waitUntilGone(qint64 pid, const QString& namePattern, std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return !findWindow(pid, namePattern); }, timeout);
}

namespace {

QStringList pointerTo(WId window, QPoint at)
{
    return {"mousemove", "--window", QString::number(window), QString::number(at.x()), QString::number(at.y())};
}

} // namespace

void Desktop::movePointer(WId window, QPoint at)
{
    xdotool(pointerTo(window, at));
}

void Desktop::click(WId window, QPoint at)
{
    xdotool(pointerTo(window, at) + QStringList{"click", "1"});
}

void Desktop::movePointerAway()
{
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomRight();
    xdotool({"mousemove", QString::number(corner.x()), QString::number(corner.y())});
}

void Desktop::pressKeys(WId window, const QStringList& keys)
{
    // --sync waits until the focus has really moved; otherwise the first keys could reach another
    // window.
    xdotool({"windowfocus", "--sync", QString::number(window)});
    xdotool(QStringList{"key", "--delay", "50"} + keys);
}

QImage Desktop::grab(WId window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

void Desktop::raise(WId window)
{
    xdotool({"windowraise", QString::number(window)});
}

void Desktop::requestClose(WId window)
{
    xcb_connection_t* connection = quiz::test::connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window. The flush matters because xcb only queues requests.
    xcb_send_event(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

bool Desktop::waitForWindowManager(std::chrono::milliseconds timeout)
{
    xcb_connection_t* x = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK");
    return waitUntil([&] {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(x, xcb_get_property(x, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        // The property holds one 32-bit window id, so four bytes mean it is set; an absent
        // property has length 0.
        const bool announced = reply && xcb_get_property_value_length(reply) == 4;
        std::free(reply);
        return announced;
    }, timeout);
}

QRect Desktop::frameGeometry(WId window)
{
    xcb_connection_t* x = connection();
    // The frame is the window's ancestor just below the root; without a manager, the window itself.
    xcb_window_t outer = xcb_window_t(window);
    xcb_window_t root = XCB_WINDOW_NONE;
    // Climbs one parent per pass. For root > frame > window, the first pass moves outer to the
    // frame, and the second finds the root as parent and stops.
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, outer), nullptr);
        if (!tree)
            throw std::runtime_error("the window is gone");
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root)
            break;
        outer = parent;
    }
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, outer), nullptr);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, outer, root, 0, 0), nullptr);
    QRect frame;
    if (geometry && origin) {
        // The translated origin lies inside the border, and width and height leave the border out.
        // With border 2, origin (100, 50) and size 300 x 200, the frame is (98, 48) and 304 x 204.
        const int border = geometry->border_width;
        frame = QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                      geometry->height + 2 * border);
    }
    std::free(geometry);
    std::free(origin);
    if (frame.isNull())
        throw std::runtime_error("the window's frame could not be read");
    return frame;
}

} // namespace quiz::test
