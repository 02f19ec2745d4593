#pragma once
// Message boxes and the name prompt answered without showing them, keeping
// what they would have shown.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/Dialogs.h"
#include "tests/support/TestDialogs.h"

namespace kelmaro::testing_support {

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    void AnswerMessage(platform::ModalResult answer) { messageAnswers_.push_back(answer); }
    void AnswerInput(bool ok, const QString& text) { inputAnswers_.push_back({ok, text}); }
    // Called when a message box shows (after the answer is chosen).
    void OnMessage(std::function<void(const QString&)> hook) { onMessage_ = std::move(hook); }
    // Called when an input box shows (before it is answered).
    void OnInput(std::function<void(const QString&)> hook) { onInput_ = std::move(hook); }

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
    std::function<void(const QString&)> onInput_;
};

}  // namespace kelmaro::testing_support
