#include "ui/widgets/KeyDisplay.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/Keys.h"

namespace kelmaro {
namespace {

bool MovesFocus(const QKeyEvent& event) { return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab; }

bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
    }
}

}  // namespace

QString KeyName(std::uint16_t virtualKey) {
    return QKeySequence(platform::QtKeyFromVirtualKey(virtualKey)).toString(QKeySequence::NativeText);
}

KeyDisplay::KeyDisplay(std::uint16_t virtualKey, QWidget* parent) : QLineEdit(parent), virtualKey_(virtualKey) {
    setReadOnly(true);  // the key is chosen by pressing it, never typed
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetVirtualKey(virtualKey);
}

void KeyDisplay::SetVirtualKey(std::uint16_t virtualKey) {
    virtualKey_ = virtualKey;
    setText(KeyName(virtualKey));
    if (capturing_) selectAll();
}

void KeyDisplay::StartCapture() {
    capturing_ = true;
    selectAll();  // the key shown waits to be replaced
}

void KeyDisplay::EndCapture() {
    capturing_ = false;
    deselect();
}

bool KeyDisplay::event(QEvent* event) {
    // A key pressed here is the player's choice, not a shortcut of the
    // dialog: only those with Ctrl or Alt (the buttons' Alt+O and Alt+C) stay
    // shortcuts.
    if (event->type() == QEvent::ShortcutOverride && capturing_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!MovesFocus(*key) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void KeyDisplay::keyPressEvent(QKeyEvent* event) {
    if (!capturing_ || MovesFocus(*event)) {
        event->ignore();  // the dialog's: Return and Escape do nothing there
        return;
    }
    event->accept();
    if (IsModifierKey(event->key()) || !onPress_) return;
    const QString name = QKeySequence(event->keyCombination()).toString(QKeySequence::NativeText);
    onPress_(platform::VirtualKeyFromQt(event->key()), platform::HoldsModifier(*event), name);
}

void KeyDisplay::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    StartCapture();
}

void KeyDisplay::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    EndCapture();
}

void KeyDisplay::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    StartCapture();
}

}  // namespace kelmaro
