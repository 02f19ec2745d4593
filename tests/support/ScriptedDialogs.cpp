#include "tests/support/ScriptedDialogs.h"

namespace kelmaro::testing_support {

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
        if (onInput_) onInput_(prompt);
        if (inputAnswers_.empty()) return false;
        auto answer = inputAnswers_.front();
        inputAnswers_.pop_front();
        if (answer.ok) value = answer.text;
        return answer.ok;
    };
}

ScriptedDialogs::~ScriptedDialogs() = default;

}  // namespace kelmaro::testing_support
