#pragma once
// Stands in for the main window behind the settings dialog when a test only
// looks at the dialog: what OK asks of the window does nothing.
#include <string>

#include "ui/dialogs/OptionsFormHost.h"

namespace kelmaro::testing_support {

class IdleOptionsHost : public OptionsFormHost {
public:
    void SetSoundMenuChecks(bool, bool) override {}
    void ApplyBlockScale(int) override {}
    void LoadSounds(const std::string&) override {}
    void ShowNextBlock(bool) override {}
    void ApplyMusicSwitches(bool, bool) override {}
    void AttachTaskSwitchHandlers(bool) override {}
    void ApplyTileLook(bool) override {}
    void ShowLandingPreview(bool) override {}
    void ApplyKeys(const KeyBindings&) override {}
};

}  // namespace kelmaro::testing_support
