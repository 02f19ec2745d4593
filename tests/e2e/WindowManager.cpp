#include "tests/e2e/WindowManager.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/e2e/WaitUntil.h"

namespace e2e {

namespace {

constexpr auto StartTimeout = 10s;

void EndProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection Connect() {
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) throw std::runtime_error("cannot connect to the X display");
    return connection;
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    auto atom = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

bool WindowManagerRuns() {
    const Connection connection = Connect();
    const xcb_atom_t atom = InternAtom(connection.get(), "_NET_SUPPORTING_WM_CHECK");
    if (atom == XCB_ATOM_NONE) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, root, atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!property || xcb_get_property_value_length(property.get()) < 4) return false;
    // A window manager that has gone leaves the property behind; its check
    // window goes with it.
    const xcb_window_t check = *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection.get(), xcb_get_window_attributes(connection.get(), check), nullptr),
        &std::free);
    return attributes != nullptr;
}

QRect FrameGeometry(xdotool::WindowId client) {
    const Connection connection = Connect();
    // Up the tree to the window whose parent is the root.
    xcb_window_t window = static_cast<xcb_window_t>(client);
    for (;;) {
        auto tree = Owned(xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), window), nullptr));
        if (!tree) throw std::runtime_error("the window " + std::to_string(client) + " has gone");
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
        window = tree->parent;
    }
    auto geometry =
        Owned(xcb_get_geometry_reply(connection.get(), xcb_get_geometry(connection.get(), window), nullptr));
    if (!geometry) throw std::runtime_error("the window " + std::to_string(client) + " has gone");
    return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
}

QRect SettledFrame(xdotool::WindowId client) {
    QRect frame, last;
    WaitUntil([&] {
        frame = FrameGeometry(client);
        const bool settled = frame.size() != xdotool::WindowGeometry(client).size() && frame == last;
        last = frame;
        return settled;
    });
    return frame;
}

void MoveFrameTo(xdotool::WindowId client, QPoint corner) {
    const Connection connection = Connect();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(client);
    message.type = InternAtom(connection.get(), "_NET_MOVERESIZE_WINDOW");
    // North-west gravity (1), x and y given (bits 8, 9), asked for by a pager
    // or the player (source 2, bits 12-13).
    message.data.data32[0] = 1u | (1u << 8) | (1u << 9) | (2u << 12);
    message.data.data32[1] = static_cast<uint32_t>(corner.x());
    message.data.data32[2] = static_cast<uint32_t>(corner.y());
    xcb_send_event(connection.get(), 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection.get());
    if (!WaitUntil([&] { return FrameGeometry(client).topLeft() == corner; }, StartTimeout, 20ms))
        throw std::runtime_error("the window manager did not move the frame");
}

WindowManager::WindowManager() {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(KELMARO_OPENBOX), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted(10000)) throw std::runtime_error("openbox did not start");
    const bool running =
        WaitUntil([&] { return process_.state() == QProcess::NotRunning || WindowManagerRuns(); }, StartTimeout, 50ms);
    if (!running || process_.state() == QProcess::NotRunning)
        throw std::runtime_error("openbox does not manage the screen: " + process_.readAll().toStdString());
}

WindowManager::~WindowManager() { EndProcess(process_); }

OtherProgram::OtherProgram(const QString& caption) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral(KELMARO_XMESSAGE), {QStringLiteral("-title"), caption, QStringLiteral("-geometry"),
                                                      QStringLiteral("-0+0"), QStringLiteral("Another program")});
    if (!process_.waitForStarted(10000)) throw std::runtime_error("xmessage did not start");
    QList<xdotool::WindowId> found;
    const bool shown = WaitUntil(
        [&] {
            found = xdotool::FindVisibleWindows(caption);
            return process_.state() == QProcess::NotRunning || !found.isEmpty();
        },
        StartTimeout, 50ms);
    if (!shown || found.isEmpty())
        throw std::runtime_error("no window of xmessage appeared: " + process_.readAll().toStdString());
    window_ = found.front();
}

OtherProgram::~OtherProgram() { EndProcess(process_); }

}  // namespace e2e
