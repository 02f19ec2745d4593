#pragma once
#include <QString>
#include <utility>

#include "base/Failure.h"

class QWidget;

namespace kelmaro::platform {

enum class MsgDlgType { Error, Information, Confirmation };
enum class MsgDlgButtons { OK, YesNo };
enum class ModalResult { None, OK, Cancel, Yes, No };

// Message boxes and the text prompt. The program shows them on the screen
// (QtDialogs); test programs answer them with their own.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; the text is always plain text.
    virtual ModalResult Message(const QString& text, MsgDlgType type, MsgDlgButtons buttons) = 0;
    // A modal prompt with an edit field that takes at most maxLength
    // characters, and only characters Windows-1252 holds: the game keeps
    // what the player types in its single-byte files, so the field refuses
    // the rest as they are typed or pasted (and every character it takes is
    // one UTF-16 unit). Returns whether OK was pressed; value holds the text
    // shown first and, on OK, the text typed.
    virtual bool Input(const QString& caption, const QString& prompt, QString& value, int maxLength) = 0;
};

// The boxes on the screen, owned by the active window; message boxes are
// captioned with the program's title.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString title) : title_(std::move(title)) {}
    ModalResult Message(const QString& text, MsgDlgType type, MsgDlgButtons buttons) override;
    bool Input(const QString& caption, const QString& prompt, QString& value, int maxLength) override;

private:
    QString title_;
};

// Shown through the dialogs the application was made with (Application).
ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons);
bool InputQuery(const QString& caption, const QString& prompt, QString& value, int maxLength = 255);

// An error box with the failure (what failed, then why) in the player's
// language and a full stop, as an error that leaves a handler is shown.
void ShowFailure(const Failure& failure);

}  // namespace kelmaro::platform
