/*
 * Reads two properties of a window from the X server, its type list and its class, over a
 * connection opened for each call. A window that has gone gives no reply and a missing property
 * gives an empty value; both end as false or an empty list. Only a failed connection or atom
 * request throws.
 */
#include "tests/e2e/WindowType.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace e2e {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Throws instead of returning a null atom, so IsDialogWindow never asks for or compares with an
// invalid one.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    if (!reply) throw std::runtime_error(std::string("cannot intern the X atom ") + name);
    return reply->atom;
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

Connection Connect() {
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) throw std::runtime_error("cannot connect to the X display");
    return connection;
}

}  // namespace

bool IsDialogWindow(unsigned long window) {
    const Connection connection = Connect();
    const xcb_atom_t type = Atom(connection.get(), "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dialog = Atom(connection.get(), "_NET_WM_WINDOW_TYPE_DIALOG");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection.get(),
            xcb_get_property(connection.get(), 0, static_cast<xcb_window_t>(window), type, XCB_ATOM_ATOM, 0, 16),
            nullptr),
        &std::free);
    if (!reply) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 8 bytes hold two 4-byte atoms. The request reads at most 16 of them.
    const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    // A window may list several types in order of preference; the dialog type counts at any place
    // in the list.
    for (int i = 0; i < count; ++i)
        if (atoms[i] == dialog) return true;
    return false;
}

QStringList WindowClass(unsigned long window) {
    const Connection connection = Connect();
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, static_cast<xcb_window_t>(window),
                                                XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                               nullptr),
        &std::free);
    if (!reply) return {};
    // Two texts, each ended by a zero byte.
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    QStringList names;
    // The closing zero byte leaves an empty last piece: "a", 0, "B", 0 splits into three, and two
    // names remain. An empty name is dropped as well, so the list can be shorter than two.
    for (const QByteArray& name : value.split('\0'))
        if (!name.isEmpty()) names << QString::fromLatin1(name);
    return names;
}

}  // namespace e2e
