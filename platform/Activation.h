#pragma once
#include <QObject>
#include <functional>

namespace kelmaro::platform {

// Tells when the program becomes the active program and when another one
// does. Two handler slots, set and cleared at run time; a report that repeats
// the state before it runs nothing.
class Activation {
public:
    virtual ~Activation() = default;

    // Empty functions clear a slot.
    void SetHandlers(std::function<void()> onActivate, std::function<void()> onDeactivate);

protected:
    // Runs the slot for the new state, through RunHandler.
    void Notify(bool active);

private:
    std::function<void()> activateHandler_;
    std::function<void()> deactivateHandler_;
    bool lastActive_ = false;
};

// The desktop's reports, as Qt gives the application state. Make it after the
// application object.
class DesktopActivation : public Activation {
public:
    DesktopActivation();

private:
    QObject connection_;  // ends the connection when this goes
};

}  // namespace kelmaro::platform
