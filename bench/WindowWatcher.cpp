#include "bench/WindowWatcher.h"

#include <poll.h>
#include <xcb/damage.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace bench {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

}  // namespace

WindowWatcher::WindowWatcher() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        problem_ = "cannot connect to the X display (run under xvfb-run)";
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;

    // Every window created or mapped on the root is reported to us.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage && damage->present) {
        // The server serves the extension only to clients that said which version they speak.
        auto version = Own(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        if (version) damageEventBase_ = damage->first_event;
    }
    xcb_flush(connection_);
}

WindowWatcher::~WindowWatcher() {
    if (connection_) xcb_disconnect(connection_);
}

xcb_generic_event_t* WindowWatcher::NextEvent(Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
        if (xcb_connection_has_error(connection_)) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return nullptr;
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

void WindowWatcher::Forget() {
    // A round trip makes sure every event the server has sent so far is here.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

void WindowWatcher::WatchDrawing(xcb_window_t window) {
    if (damageEventBase_ < 0) return;
    // Non-empty level: one event when the window's damage turns from empty to
    // some, which is the first drawing since the window was created. The game
    // and the bare window both leave the background to the program (Qt paints
    // every pixel itself), so the map alone draws nothing.
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection_);
}

std::optional<WindowWatcher::Shown> WindowWatcher::WaitForShownWindow(Clock::time_point deadline,
                                                                      std::chrono::milliseconds frameWait) {
    std::optional<Shown> shown;
    auto frameDeadline = deadline;
    while (xcb_generic_event_t* raw = NextEvent(frameDeadline)) {
        const auto now = Clock::now();
        const auto event = Own(raw);
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(raw);
            if (created->parent == root_ && !created->override_redirect) WatchDrawing(created->window);
        } else if (type == XCB_MAP_NOTIFY && !shown) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(raw);
            if (mapped->event != root_ || mapped->override_redirect) continue;
            shown = Shown{mapped->window, {}, now, std::nullopt};
            frameDeadline = now + frameWait;
        } else if (damageEventBase_ >= 0 && type == damageEventBase_ + XCB_DAMAGE_NOTIFY && shown) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
            if (damaged->drawable != shown->window) continue;
            shown->firstFrame = now;
            break;
        }
    }
    if (shown) shown->title = Title(shown->window);
    return shown;
}

xcb_atom_t WindowWatcher::Atom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string WindowWatcher::Title(xcb_window_t window) {
    const xcb_atom_t utf8Name = Atom("_NET_WM_NAME");
    const xcb_atom_t plainName = XCB_ATOM_WM_NAME;
    for (xcb_atom_t property : {utf8Name, plainName}) {
        auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

void WindowWatcher::RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

std::optional<std::pair<int, int>> WindowWatcher::Size(xcb_window_t window) {
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return std::nullopt;
    return std::make_pair(int{geometry->width}, int{geometry->height});
}

std::vector<std::uint32_t> WindowWatcher::Pixels(xcb_window_t window, int x, int y, int width, int height) {
    auto image = Own(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x), static_cast<int16_t>(y),
                      static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u),
        nullptr));
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (!image || (image->depth != 24 && image->depth != 32) ||
        static_cast<std::size_t>(xcb_get_image_data_length(image.get())) < 4 * count)
        return {};
    // Depth 24 (and 32) comes as 32 bits a pixel, in the machine's byte order.
    const uint8_t* data = xcb_get_image_data(image.get());
    std::vector<std::uint32_t> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, data + 4 * i, 4);
        pixels[i] = pixel & 0xFFFFFFu;
    }
    return pixels;
}

}  // namespace bench
