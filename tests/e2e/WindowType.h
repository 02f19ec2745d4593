#pragma once

// Whether an X window says it is a dialog (a message box, a prompt) rather
// than a normal window, by its _NET_WM_WINDOW_TYPE property.
namespace e2e {

bool IsDialogWindow(unsigned long window);

}  // namespace e2e
