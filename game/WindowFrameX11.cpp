/*
 * Asks the X11 window manager, over Qt's own xcb connection, how wide a frame it will put around a
 * window not yet shown. The request goes out as a client message to the root window, and the
 * answer arrives as a property on the window itself, which is polled until it appears or the
 * timeout passes. The calls block the calling thread, and each failure along the way ends in zero
 * margins rather than an error.
 */
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace quiz {

namespace {

using namespace std::chrono_literals;

// A window manager answers within a few milliseconds; one that never does must not hold up the start.
constexpr auto answerTimeout = 200ms;

// xcb allocates replies with malloc and leaves them to the caller, so they need free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads from the start of the property and leaves it in place; `longs` caps the read in 32-bit
// units, so 4 means 16 bytes.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t longs)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longs), nullptr));
}

bool managerOffers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const auto supported = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The length comes in bytes: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// Left, right, top and bottom, as the window manager writes them.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    // A property not yet set still gets a reply, with format 0, so this test is what keeps the
    // caller polling.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4)
        return std::nullopt;
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the swapped middle indices: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

} // namespace

QMargins expectedFrameMargins(QWidget& window)
{
    // The offscreen platform offers the same interface without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const auto id = xcb_window_t(window.winId());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // The geometry reply is needed for its root window, where the manager lists what it supports;
    // without the offer, waiting would only cost the full timeout.
    if (!geometry || !managerOffers(connection, geometry->root, request))
        return {};

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);

    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + answerTimeout;
    do {
        if (const auto margins = frameExtents(connection, id, extents)) {
            // X counts device pixels, Qt logical ones: a 60-pixel title bar at scale 2 gives 30.
            const qreal scale = window.devicePixelRatioF();
            return {qRound(margins->left() / scale), qRound(margins->top() / scale),
                    qRound(margins->right() / scale), qRound(margins->bottom() / scale)};
        }
        std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace quiz
