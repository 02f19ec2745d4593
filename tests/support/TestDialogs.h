#pragma once
// The dialogs a test program's application is made with. Each message box or
// prompt goes to the stand-in a test has put in place, or shows on the screen
// when there is none.
#include <QString>
#include <functional>

#include "platform/Dialogs.h"

namespace kelmaro::testing_support {

class TestDialogs : public platform::Dialogs {
public:
    platform::ModalResult Message(const QString& text, platform::MsgDlgType type,
                                  platform::MsgDlgButtons buttons) override;
    bool Input(const QString& caption, const QString& prompt, QString& value, int maxLength) override;

    // Puts standIn in place (nullptr: the boxes on the screen); returns the one before.
    platform::Dialogs* Use(platform::Dialogs* standIn);
    platform::Dialogs& Screen() { return screen_; }

private:
    platform::Dialogs* standIn_ = nullptr;
    platform::QtDialogs screen_{QString()};
};

// The test program's one TestDialogs.
TestDialogs& TheTestDialogs();

// A stand-in answering with the test's functions, in place from its making to
// its end. Without a function the box shows on the screen.
class DialogStandIn : public platform::Dialogs {
public:
    DialogStandIn() : before_(TheTestDialogs().Use(this)) {}
    ~DialogStandIn() override { TheTestDialogs().Use(before_); }
    DialogStandIn(const DialogStandIn&) = delete;
    DialogStandIn& operator=(const DialogStandIn&) = delete;

    std::function<platform::ModalResult(const QString& text, platform::MsgDlgType type,
                                        platform::MsgDlgButtons buttons)>
        message;
    std::function<bool(const QString& caption, const QString& prompt, QString& value, int maxLength)> input;

    platform::ModalResult Message(const QString& text, platform::MsgDlgType type,
                                  platform::MsgDlgButtons buttons) override {
        return message ? message(text, type, buttons) : TheTestDialogs().Screen().Message(text, type, buttons);
    }
    bool Input(const QString& caption, const QString& prompt, QString& value, int maxLength) override {
        return input ? input(caption, prompt, value, maxLength)
                     : TheTestDialogs().Screen().Input(caption, prompt, value, maxLength);
    }

private:
    platform::Dialogs* before_;
};

}  // namespace kelmaro::testing_support
