#pragma once
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>

namespace kelmaro {

// The name of a key as the desktop writes it: "Left", "Space", "P".
QString KeyName(std::uint16_t virtualKey);

// A hot-key field: it shows one key and, while it waits for one, hands every
// key pressed on it to its press handler, which decides what the key does.
// It waits from the moment it gets the focus (a click, or Tab) until
// EndCapture, and again when it is clicked. Tab and Shift+Tab still move the
// focus on; modifier keys pressed alone are not keys of their own.
class KeyDisplay : public QLineEdit {
    // The settings dialog finds its key fields by type (findChild), which
    // needs the type's meta-object; Qt 6.8 refuses the call without it.
    Q_OBJECT

public:
    KeyDisplay(std::uint16_t virtualKey, QWidget* parent);

    std::uint16_t VirtualKey() const { return virtualKey_; }
    void SetVirtualKey(std::uint16_t virtualKey);

    // virtualKey is 0 for a key without a code; name is the key as pressed,
    // with its modifiers ("Shift+A").
    using PressHandler = std::function<void(std::uint16_t virtualKey, bool modifiersHeld, const QString& name)>;
    void SetPressHandler(PressHandler handler) { onPress_ = std::move(handler); }
    bool Capturing() const { return capturing_; }
    // Stops waiting for a key; the key shown stays.
    void EndCapture();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StartCapture();

    std::uint16_t virtualKey_;
    PressHandler onPress_;
    bool capturing_ = false;
};

}  // namespace kelmaro
