/*
 * Holds the one window that Window() hands out; a null passed to SetGameWindow puts the quiet one
 * back, so the reference is always valid.
 */
#include "game/GameWindow.h"

#include <cstdlib>

namespace kelmaro {

namespace {
QuietWindow quietWindow;
GameWindow* installedWindow = &quietWindow;
}  // namespace

int QuietWindow::RandomInt(int n) { return n > 0 ? std::rand() % n : 0; }

void SetGameWindow(GameWindow* window) {
    installedWindow = window != nullptr ? window : &quietWindow;
    SetBlockEngineHooks(window);
}

GameWindow& Window() { return *installedWindow; }

}  // namespace kelmaro
