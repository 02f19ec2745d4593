#include "platform/KeyRepeat.h"

namespace kelmaro::platform {

namespace {

// Whether tick a is at or after tick b, across the wrap of the tick count.
bool Reached(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) >= 0; }

}  // namespace

void KeyRepeat::SetTiming(const KeyRepeatTiming& timing) {
    timing_ = timing;
    if (timing_.intervalMs == 0) timing_.intervalMs = 1;
}

void KeyRepeat::Press(std::uint32_t control, std::uint16_t key, bool repeats, std::uint32_t now) {
    if (!repeats) return;
    if (!timing_.repeats || key == 0) {
        held_.reset();
        return;
    }
    held_ = Held{control, key, now + timing_.delayMs};
}

void KeyRepeat::Release(std::uint32_t control) {
    if (held_ && held_->control == control) held_.reset();
}

std::optional<std::uint32_t> KeyRepeat::NextRepeat() const {
    if (!held_) return std::nullopt;
    return held_->due;
}

std::uint16_t KeyRepeat::Advance(std::uint32_t now) {
    if (!held_ || !Reached(now, held_->due)) return 0;
    const std::uint32_t next = held_->due + timing_.intervalMs;
    held_->due = Reached(now, next) ? now + timing_.intervalMs : next;
    return held_->key;
}

}  // namespace kelmaro::platform
