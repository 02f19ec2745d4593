#pragma once
#include "platform/KeyRepeat.h"

namespace kelmaro::platform {

// How the desktop repeats a held key, asked anew at each call. On X11 the X
// server tells it (XKB's repeat delay and interval, and whether keys repeat
// at all, as `xset q` shows them); elsewhere (Wayland, which gives it to the
// keyboard's focus only, or no display) the X server's defaults stand in:
// 660 ms, then 25 a second. Nothing is loaded for it: under X11 the X library
// is in the program already, as Qt's own.
KeyRepeatTiming DesktopKeyRepeat();

}  // namespace kelmaro::platform
