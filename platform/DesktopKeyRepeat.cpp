#include "platform/DesktopKeyRepeat.h"

#include <QGuiApplication>

#include <dlfcn.h>

// After Qt: the X headers define short names (None, Bool, Status) as macros.
#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define KELMARO_HAVE_XLIB 1
#endif

namespace kelmaro::platform {

KeyRepeatTiming DesktopKeyRepeat() {
    KeyRepeatTiming timing = XServerDefaultRepeat;
#if defined(KELMARO_HAVE_XLIB) && QT_CONFIG(xcb)
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return timing;
    // The X library Qt's X11 support has loaded; never loaded anew here.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!xlib) return timing;
    const auto getRate = reinterpret_cast<decltype(&XkbGetAutoRepeatRate)>(dlsym(xlib, "XkbGetAutoRepeatRate"));
    const auto getControl = reinterpret_cast<decltype(&XGetKeyboardControl)>(dlsym(xlib, "XGetKeyboardControl"));
    unsigned delay = 0;
    unsigned interval = 0;
    if (getRate && getRate(display, XkbUseCoreKbd, &delay, &interval) && interval > 0) {
        timing.delayMs = delay;
        timing.intervalMs = interval;
    }
    XKeyboardState state{};
    if (getControl) {
        getControl(display, &state);
        timing.repeats = state.global_auto_repeat == AutoRepeatModeOn;
    }
    dlclose(xlib);  // only gives back the count the call above took
#endif
    return timing;
}

}  // namespace kelmaro::platform
