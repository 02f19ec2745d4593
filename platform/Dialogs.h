#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kelmaro::platform {

enum class MsgDlgType { Error, Information, Confirmation };
enum class MsgDlgButtons { OK, YesNo };
enum class ModalResult { None, OK, Cancel, Yes, No };

// A modal message box captioned with the application title; the text is
// always plain text.
ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons);

// A modal prompt with an edit field that takes at most maxLength characters
// (UTF-16 units: a character beyond them counts twice). Returns whether OK was
// pressed; value holds the text shown first and, on OK, the text typed.
bool InputQuery(const QString& caption, const QString& prompt, QString& value, int maxLength = 255);

// Tests answer dialogs without showing them. A responder gets what the
// dialog would show and returns the answer.
struct DialogResponder {
    std::function<ModalResult(const QString& text, MsgDlgType type, MsgDlgButtons buttons)> message;
    std::function<bool(const QString& caption, const QString& prompt, QString& value, int maxLength)> input;
};
// nullptr shows real dialogs again.
void SetDialogResponder(DialogResponder* responder);

}  // namespace kelmaro::platform
