#pragma once

// Asks a window to close the way a window manager's close box does: an X
// client message WM_PROTOCOLS / WM_DELETE_WINDOW, which Qt turns into a close
// event that the program may handle. ("xdotool windowclose" destroys the
// window instead and skips all of that.)
namespace e2e {

void SendCloseRequest(unsigned long window);

}  // namespace e2e
