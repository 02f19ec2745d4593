#pragma once
// Simulated time for window tests: SimulatedTime, with the window's events
// (key presses sent as the player types them, Qt's posted events and a
// signal's notice) delivered in every pass.
#include <Qt>

#include "tests/support/SimulatedTime.h"

class QWidget;

namespace kelmaro::testing_support {

class WindowTime : public SimulatedTime {
public:
    using SimulatedTime::SimulatedTime;

    // A key press (and release) sent to target at (start + atMs) as the
    // player would type it: menu shortcuts see it first.
    void KeyAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What the keyboard sends at (start + atMs) while the key is held down: a
    // repeated release and press of one time, which menu shortcuts see first
    // too. Marked, they come as Qt reports them when it finds both together;
    // unmarked, as it reports them when the press comes a moment late on a
    // busy machine: as a plain release and press.
    void RepeatAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  bool marked = true);

protected:
    void DeliverOutsideEvents() override;
    // Only Qt can still bring something (a signal's notice): it gets a
    // moment of real time before the game is taken as stuck.
    bool AwaitOutside(int idlePasses) override;
};

}  // namespace kelmaro::testing_support
