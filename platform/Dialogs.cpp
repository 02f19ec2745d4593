#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/Cp1252Validator.h"
#include "platform/PlayersLanguage.h"

namespace kelmaro::platform {
namespace {

QMessageBox::Icon IconFor(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QWidget* DialogOwner() { return QApplication::activeWindow(); }

// A width at which a window manager shows the whole title: the caption in the
// bold and somewhat larger font of a title bar, with room for the window's
// icon and three buttons beside it.
int WidthForTitle(const QString& caption) {
    constexpr int IconAndButtons = 140;
    QFont title = QApplication::font();
    title.setBold(true);
    if (title.pixelSize() > 0) title.setPixelSize(title.pixelSize() * 5 / 4);
    return QFontMetrics(title).horizontalAdvance(caption) + IconAndButtons;
}

}  // namespace

ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons) {
    return ApplicationDialogs().Message(text, type, buttons);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value, int maxLength) {
    return ApplicationDialogs().Input(caption, prompt, value, maxLength);
}

void ShowFailure(const Failure& failure) { MessageDlg(FailureText(failure), MsgDlgType::Error, MsgDlgButtons::OK); }

ModalResult QtDialogs::Message(const QString& text, MsgDlgType type, MsgDlgButtons buttons) {
    QMessageBox box(IconFor(type), title_, text,
                    buttons == MsgDlgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    DialogOwner());
    box.setTextFormat(Qt::PlainText);
    // Ctrl+C copies the message, as the system's message boxes let a player
    // paste an error into a report.
    QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated, &box,
                     [&box] { QApplication::clipboard()->setText(box.text()); });
    switch (box.exec()) {
    case QMessageBox::Yes: return ModalResult::Yes;
    case QMessageBox::No: return ModalResult::No;
    case QMessageBox::Ok: return ModalResult::OK;
    default: return buttons == MsgDlgButtons::YesNo ? ModalResult::No : ModalResult::Cancel;
    }
}

bool QtDialogs::Input(const QString& caption, const QString& prompt, QString& value, int maxLength) {
    QDialog dialog(DialogOwner());
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* edit = new QLineEdit(value, &dialog);
    edit->setMaxLength(maxLength);
    edit->setValidator(new Cp1252Validator(edit));
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(WidthForTitle(caption));
    if (dialog.exec() != QDialog::Accepted) return false;
    value = edit->text();
    return true;
}

}  // namespace kelmaro::platform
