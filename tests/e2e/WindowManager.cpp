#include "tests/e2e/WindowManager.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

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

}  // namespace

bool WindowManagerRuns() {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) throw std::runtime_error("cannot connect to the X display");
    const char* name = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    if (!atom) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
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
