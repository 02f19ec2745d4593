#include "tests/support/SimulatedTime.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kelmaro::testing_support {

SimulatedTime::SimulatedTime(std::uint32_t startTick) : start_(startTick), now_(startTick) {}

void SimulatedTime::DeliverDueInput() {
    // Take each action off the script before running it: it may start a
    // nested loop that dispatches again.
    while (!script_.empty() && script_.begin()->first <= Elapsed()) {
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
}

void SimulatedTime::Drive(const std::function<bool()>& running,
                          const std::function<std::optional<std::uint32_t>()>& deadline,
                          const std::function<void()>& advance) {
    int idlePasses = 0;
    for (;;) {
        // Events Qt already holds (a signal's notice, a posted call) come first.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool inputCame = !script_.empty() && script_.begin()->first <= Elapsed();
        DeliverDueInput();
        const std::optional<std::uint32_t> armed = deadline();
        const bool timerFires = armed && static_cast<std::int32_t>(now_ - *armed) >= 0;
        if (timerFires) timerWakeUps.push_back(Elapsed());
        // An input may have changed what the game waits for: the window
        // advances and re-arms after every one.
        if (inputCame || timerFires) advance();
        if (!running()) return;
        std::optional<std::uint32_t> next;
        if (const auto d = deadline()) next = std::max(*d - start_, Elapsed());
        if (!script_.empty() && (!next || script_.begin()->first < *next))
            next = std::max(script_.begin()->first, Elapsed());
        if (!next) {
            // Only Qt can still bring something (a signal's notice): give it
            // a moment of real time before taking the game as stuck.
            if (++idlePasses < 100) {
                QThread::msleep(10);
                continue;
            }
            std::fprintf(stderr, "the game stands still at %u ms with nothing to come\n", Elapsed());
            std::abort();
        }
        idlePasses = 0;
        if (*next > limit_) {
            std::fprintf(stderr, "simulated time passed %u ms: the game never ended\n", limit_);
            std::abort();
        }
        now_ = start_ + *next;
    }
}

void SimulatedTime::Spend(std::uint32_t ms) {
    const std::uint32_t until = Elapsed() + ms;
    while (!script_.empty() && script_.begin()->first <= until) {
        now_ = start_ + std::max(script_.begin()->first, Elapsed());
        DeliverDueInput();
    }
    now_ = start_ + until;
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
