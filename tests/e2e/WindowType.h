#pragma once
#include <QStringList>

// What an X window says about itself in its properties.
namespace e2e {

// Whether it is a dialog (a message box, a prompt) rather than a normal
// window, by its _NET_WM_WINDOW_TYPE property.
bool IsDialogWindow(unsigned long window);

// Its WM_CLASS: the instance name and the class name, in this order; empty
// when the window has none.
QStringList WindowClass(unsigned long window);

}  // namespace e2e
