#include "ui/widgets/KeyDisplay.h"

#include <QKeySequence>

#include "platform/Keys.h"

namespace kelmaro {

KeyDisplay::KeyDisplay(std::uint16_t virtualKey, QWidget* parent) : QLineEdit(parent), virtualKey_(virtualKey) {
    // The key's name as the desktop writes it: "Left", "Space", "P".
    setText(QKeySequence(platform::QtKeyFromVirtualKey(virtualKey)).toString(QKeySequence::NativeText));
    setReadOnly(true);
    setEnabled(false);
}

}  // namespace kelmaro
