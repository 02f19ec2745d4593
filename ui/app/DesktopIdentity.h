#pragma once

// How a desktop ties the game's window to its launcher (the dock's icon, one
// entry for launcher and window): under X11 by the window's class, which the
// launcher names as its StartupWMClass; under Wayland by the app id, the
// launcher's file name.
namespace kelmaro {

// The class of every window of the program, whatever the program file is called.
inline constexpr char WindowClass[] = "kelmaro";

// Sets both for the windows made from now on.
void SetDesktopIdentity();

}  // namespace kelmaro
