#pragma once
#include <QObject>
#include <functional>

namespace kelmaro::platform {

// Tells when the program becomes the active program and when another one
// does. Two handler slots, set and cleared at run time, and one listener that
// hears every change whichever handlers are set; a report that repeats the
// state before it runs nothing.
class Activation {
public:
    virtual ~Activation() = default;

    // Empty functions clear a slot.
    void SetHandlers(std::function<void()> onActivate, std::function<void()> onDeactivate);
    // Told of every change, before the handler of the new state: input that
    // only the active program may take (the game pads) follows it. An empty
    // function clears it.
    void SetListener(std::function<void(bool active)> listener);
    // Whether the program is the active one, as last reported.
    bool Active() const { return lastActive_; }

protected:
    // Runs the listener and the slot for the new state, each through RunHandler.
    void Notify(bool active);

private:
    std::function<void()> activateHandler_;
    std::function<void()> deactivateHandler_;
    std::function<void(bool)> listener_;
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
