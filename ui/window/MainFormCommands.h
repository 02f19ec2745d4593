#pragma once
#include <cstdint>

// What the main window's events and menu commands ask for. The window only
// reports them; the program's controller (ui/app/MainController.h) carries
// them out. The handlers keep the names of the window's design.
namespace kelmaro {

class MainFormCommands {
public:
    virtual ~MainFormCommands() = default;

    // Window events: a key-down that has a virtual-key code and is no menu
    // shortcut, and the close query (closing is never refused).
    virtual void FormKeyDown(std::uint16_t key) = 0;
    virtual void FormCloseQuery() = 0;
    // A menu of the menu bar opens, and the menu bar closes again.
    virtual void MenuBarOpened() = 0;
    virtual void MenuBarClosed() = 0;
    // The window's screen gives it another room (another screen, size or
    // factor): the block scale chosen is shown again as far as it fits.
    virtual void FormScreenChanged() = 0;

    // Menu commands.
    virtual void MainMenuGameNewClassicModeClick() = 0;
    virtual void MainMenuGamePauseClick() = 0;
    virtual void MainMenuGameEndClick() = 0;
    virtual void MainMenuGameViewHighscoresClick() = 0;
    virtual void MainMenuGameExitClick() = 0;
    virtual void MainMenuOptionsSettingsClick() = 0;
    virtual void MainMenuOptionsBlockScaleSmallClick() = 0;
    virtual void MainMenuOptionsBlockScaleMediumClick() = 0;
    virtual void MainMenuOptionsBlockScaleLargeClick() = 0;
    // Full screen on or off (F11; Escape too while in full screen; also when
    // the window manager takes full screen away).
    virtual void MainMenuOptionsFullScreenClick() = 0;
    virtual void MainMenuOptionsSoundEffectsClick() = 0;
    virtual void MainMenuOptionsMusicClick() = 0;
    virtual void MainMenuHelpAboutClick() = 0;
};

}  // namespace kelmaro
