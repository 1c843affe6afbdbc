// Frame extents and size changes of top-level windows over xcb.
#include "kit/X11Window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace kit {

namespace {

// An answering window manager sets the property within a few milliseconds.
constexpr auto kAnswerWait = std::chrono::milliseconds(300);
constexpr auto kPollStep = std::chrono::milliseconds(5);

// xcb hands out replies allocated with malloc, so the pointer that owns one has to release it with
// free and not with delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Costs a round trip to the server on each call. The 0 lets the server create a name it does not
// know yet, so XCB_ATOM_NONE means that no reply came.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads the property from its start and leaves it in place. `length` counts 32-bit units, while
// the value length that callers check is in bytes. An absent property still gives a reply, with an
// empty value; a failed request gives null.
XcbReply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type, uint32_t length)
{
    return XcbReply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, length), nullptr));
}

bool hasWindowManager(xcb_connection_t* c, xcb_window_t root)
{
    const auto check = property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    return check && xcb_get_property_value_length(check.get()) == 4;
}

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

QSize toScreenPx(const QWidget& window, QSize logical)
{
    const qreal ratio = window.devicePixelRatioF();
    return {int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))};
}

std::optional<QMargins> requestFrameExtents(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    if (c == nullptr)
        return std::nullopt;
    // winId() creates the native window if need be, so there is an id to ask about although
    // nothing is mapped yet.
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr || !hasWindowManager(c, screen->root))
        return std::nullopt;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Window managers listen for substructure events on the root window, so the request goes there
    // and names the window it is about in its `window` field.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto answer = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        if (answer && xcb_get_property_value_length(answer.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
            // The property lists left, right, top, bottom, while QMargins takes left, top, right,
            // bottom: 4, 4, 28, 5 becomes QMargins(4, 28, 4, 5).
            return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        std::this_thread::sleep_for(kPollStep);
    }
    return std::nullopt;
}

void placeClient(QWidget& window, const QRect& clientPx)
{
    const qreal ratio = window.devicePixelRatioF();
    const auto toLogical = [ratio](int px) { return int(std::lround(px / ratio)); };
    // The client rectangle can be empty or negative where the frame takes more than the outer
    // size, hence at least 1 each way.
    window.setGeometry(toLogical(clientPx.x()), toLogical(clientPx.y()), std::max(1, toLogical(clientPx.width())),
                       std::max(1, toLogical(clientPx.height())));
}

void moveClientPx(QWidget& window, QPoint clientPx)
{
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window.windowHandle() == nullptr)
        return;
    // In the order of the mask's bits, x before y. A negative coordinate keeps its bit pattern in
    // the cast, and the server reads it as signed.
    const uint32_t values[] = {uint32_t(clientPx.x()), uint32_t(clientPx.y())};
    xcb_configure_window(c, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}

void growInPlace(QWidget& window, QSize by)
{
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || !window.isVisible() || window.windowHandle() == nullptr) {
        window.resize(window.size() + by);
        return;
    }
    // From the window's size in screen pixels as the server has it, so that rounding
    // logical pixels on a scaled desktop never adds or loses a pixel.
    const auto id = xcb_window_t(window.winId());
    XcbReply<xcb_get_geometry_reply_t> now(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const QSize nowPx = now ? QSize(now->width, now->height) : toScreenPx(window, window.size());
    // Only the growth is converted: at a ratio of 1.5, 24 logical pixels add 36 to the height the
    // server reports.
    const QSize newPx = nowPx + toScreenPx(window, by);
    // Qt learns the new size from the server's answer and lays the window out then.
    const uint32_t values[] = {uint32_t(std::max(1, newPx.width())), uint32_t(std::max(1, newPx.height()))};
    // The mask leaves out x and y, so no position is sent.
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(c);
}

} // namespace kit
