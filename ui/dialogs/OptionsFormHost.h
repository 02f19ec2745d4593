#pragma once
#include <string>

#include "settings/KeyActions.h"

namespace kelmaro {

// What the settings dialog's OK asks of the main window, in the order it
// asks. The dialog calls a method only where the player changed something,
// except SetSoundMenuChecks, which runs on every OK.
class OptionsFormHost {
public:
    virtual ~OptionsFormHost() = default;

    // The check marks of Options > Sound Effects and Options > Music.
    virtual void SetSoundMenuChecks(bool soundEffects, bool music) = 0;
    // Runs the block-scale menu command for scale (15, 20 or 27), which sets
    // the options' BlockScale and rebuilds and redraws the graphics.
    virtual void ApplyBlockScale(int scale) = 0;
    // Whether the main window fits its screen at a block scale: the dialog
    // greys the others (the one chosen stays checked where it does not fit,
    // as the player's choice). Every scale, unless the host says otherwise.
    virtual bool BlockScaleAllowed(int scale) const {
        (void)scale;
        return true;
    }
    // Loads the scheme's six sounds (a Windows-1252 name, possibly empty),
    // reporting each missing file before it returns.
    virtual void LoadSounds(const std::string& scheme) = 0;
    // Shows the shape after the falling block in the preview (true) or
    // blackens the preview (false), whether or not a game is running.
    virtual void ShowNextBlock(bool show) = 0;
    // Attaches the automatic pause to the program's activation events (true)
    // or detaches it (false).
    virtual void AttachTaskSwitchHandlers(bool attach) = 0;
    // Plays or stops the music for the music switches about to be stored
    // (the options still hold the old ones); switching it on reports a missing
    // or unreadable track before it returns.
    virtual void ApplyMusicSwitches(bool enabled, bool mute) = 0;
    // The classic tiles (false) or those for colour-blind players (true):
    // rebuilds and redraws the graphics.
    virtual void ApplyTileLook(bool colourBlind) = 0;
    // Draws the landing preview of the falling block (true) or blackens it.
    virtual void ShowLandingPreview(bool show) = 0;
    // The keys about to be stored: the Pause item's shortcut follows the
    // pause key.
    virtual void ApplyKeys(const KeyBindings& keys) = 0;
};

}  // namespace kelmaro
