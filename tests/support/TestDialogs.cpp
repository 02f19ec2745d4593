#include "tests/support/TestDialogs.h"

namespace kelmaro::testing_support {

platform::ModalResult TestDialogs::Message(const QString& text, platform::MsgDlgType type,
                                           platform::MsgDlgButtons buttons) {
    return (standIn_ ? *standIn_ : static_cast<platform::Dialogs&>(screen_)).Message(text, type, buttons);
}

bool TestDialogs::Input(const QString& caption, const QString& prompt, QString& value, int maxLength) {
    return (standIn_ ? *standIn_ : static_cast<platform::Dialogs&>(screen_)).Input(caption, prompt, value, maxLength);
}

platform::Dialogs* TestDialogs::Use(platform::Dialogs* standIn) {
    platform::Dialogs* before = standIn_;
    standIn_ = standIn;
    return before;
}

TestDialogs& TheTestDialogs() {
    static TestDialogs dialogs;
    return dialogs;
}

}  // namespace kelmaro::testing_support
