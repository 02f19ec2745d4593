#pragma once
#include <string>
#include <vector>

namespace kelmaro::platform {

// Qt settings that keep a resting game calm, given to Qt through its
// environment variables while the application starts. Qt reads them when it
// connects to the display and makes its event loop; a variable the player
// has set keeps the player's value. Restore takes away what was set here, so
// that programs the game starts (the browser of the About dialog) run with
// the player's own environment.
class QtEnvironmentDefaults {
public:
    QtEnvironmentDefaults();
    ~QtEnvironmentDefaults();
    QtEnvironmentDefaults(const QtEnvironmentDefaults&) = delete;
    QtEnvironmentDefaults& operator=(const QtEnvironmentDefaults&) = delete;

    void Restore();

    // The variables and values set, each only where it was not set before.
    struct Default {
        const char* Name;
        const char* Value;
    };
    static const std::vector<Default>& Defaults();

private:
    std::vector<std::string> setHere_;
};

}  // namespace kelmaro::platform
