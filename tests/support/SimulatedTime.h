#pragma once
// Simulated time for game tests: the clock jumps straight to the game's next
// deadline or the next scripted input, so minutes of play take milliseconds
// and every run is the same. Hand it to the game as its clock (through the
// context) in place of the real one.
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "tests/support/TestDialogs.h"

class QWidget;

namespace kelmaro::testing_support {

class SimulatedTime : public platform::Clock {
public:
    // Starts at startTick.
    explicit SimulatedTime(std::uint32_t startTick = 1000);

    std::uint32_t TickCount() override { return now_; }
    // Runs the scripted actions that are due by now.
    void DeliverDueInput();

    // Runs action inside the loops' dispatch once the clock reaches
    // (start + atMs). Actions at the same time run in the order given.
    void At(std::uint32_t atMs, std::function<void()> action);
    // A key press (and release) sent to target as the player would type it:
    // menu shortcuts see it first.
    void KeyAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Stands in for the window's game timer: delivers the scripted input as it
    // falls due, and calls advance() after it and whenever the armed deadline
    // (a tick count) is reached, until running() turns false.
    void Drive(const std::function<bool()>& running, const std::function<std::optional<std::uint32_t>()>& deadline,
               const std::function<void()>& advance);
    // Time spent inside a modal box or an open menu, which runs its own event
    // loop: the clock moves on by ms, delivering the input due on the way.
    void Spend(std::uint32_t ms);
    // When Drive found the armed deadline reached: the timer's wake-ups.
    std::vector<std::uint32_t> timerWakeUps;

    std::uint32_t Elapsed() const { return now_ - start_; }
    std::uint32_t Now() const { return now_; }
    // The simulated time after which a test is taken as hung (aborts).
    void SetLimit(std::uint32_t ms) { limit_ = ms; }
    bool Pending() const { return !script_.empty(); }

private:
    std::uint32_t start_;
    std::uint32_t now_;
    std::uint32_t limit_ = 6 * 60 * 60 * 1000;
    std::multimap<std::uint32_t, std::function<void()>> script_;  // by elapsed time
};

// Answers message boxes and the name prompt without showing them, and keeps
// what they would have shown.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    void AnswerMessage(platform::ModalResult answer) { messageAnswers_.push_back(answer); }
    void AnswerInput(bool ok, const QString& text) { inputAnswers_.push_back({ok, text}); }
    // Called when a message box shows (after the answer is chosen).
    void OnMessage(std::function<void(const QString&)> hook) { onMessage_ = std::move(hook); }

    QStringList messages;  // texts of the message boxes shown
    QStringList prompts;   // prompts of the input boxes shown

private:
    struct InputAnswer {
        bool ok;
        QString text;
    };
    DialogStandIn responder_;
    std::deque<platform::ModalResult> messageAnswers_;
    std::deque<InputAnswer> inputAnswers_;
    std::function<void(const QString&)> onMessage_;
};

}  // namespace kelmaro::testing_support
