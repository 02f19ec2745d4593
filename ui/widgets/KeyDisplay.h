#pragma once
#include <QLineEdit>
#include <cstdint>

namespace kelmaro {

// A hot-key field that only shows a key: it is disabled, has no modifier
// keys and is never read. The game's keys are fixed.
class KeyDisplay : public QLineEdit {
public:
    KeyDisplay(std::uint16_t virtualKey, QWidget* parent);

    std::uint16_t VirtualKey() const { return virtualKey_; }

private:
    std::uint16_t virtualKey_;
};

}  // namespace kelmaro
