#include "tests/support/SimulatedTime.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace kelmaro::testing_support {

SimulatedTime::SimulatedTime(std::uint32_t startTick) : start_(startTick), now_(startTick) { platform::SetClock(this); }

SimulatedTime::~SimulatedTime() { platform::SetClock(nullptr); }

void SimulatedTime::WaitForEvents(std::uint32_t timeoutMs) {
    // Events Qt already holds are handled without waiting.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::uint32_t elapsedTarget = Elapsed() + timeoutMs;
    if (!script_.empty() && script_.begin()->first < elapsedTarget)
        elapsedTarget = std::max(script_.begin()->first, Elapsed());
    if (elapsedTarget > limit_) {
        std::fprintf(stderr, "simulated time passed %u ms: the game never ended\n", limit_);
        std::abort();
    }
    now_ = start_ + elapsedTarget;
}

void SimulatedTime::DeliverDueInput() {
    // Take each action off the script before running it: it may start a
    // nested loop that dispatches again.
    while (!script_.empty() && script_.begin()->first <= Elapsed()) {
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
}

void SimulatedTime::At(std::uint32_t atMs, std::function<void()> action) { script_.emplace(atMs, std::move(action)); }

void SimulatedTime::KeyAt(std::uint32_t atMs, QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
    At(atMs, [target, qtKey, modifiers] { QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers); });
}

ScriptedDialogs::ScriptedDialogs() {
    responder_.message = [this](const QString& text, platform::MsgDlgType, platform::MsgDlgButtons buttons) {
        messages << text;
        platform::ModalResult answer =
            buttons == platform::MsgDlgButtons::YesNo ? platform::ModalResult::No : platform::ModalResult::OK;
        if (!messageAnswers_.empty()) {
            answer = messageAnswers_.front();
            messageAnswers_.pop_front();
        }
        if (onMessage_) onMessage_(text);
        return answer;
    };
    responder_.input = [this](const QString&, const QString& prompt, QString& value, int) {
        prompts << prompt;
        if (inputAnswers_.empty()) return false;
        auto answer = inputAnswers_.front();
        inputAnswers_.pop_front();
        if (answer.ok) value = answer.text;
        return answer.ok;
    };
}

ScriptedDialogs::~ScriptedDialogs() = default;

}  // namespace kelmaro::testing_support
