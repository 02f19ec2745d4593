#pragma once
#include <cstdint>
#include <optional>

// A held key repeats: after a delay, then at a steady rate, as the desktop's
// keyboard repeat does. Pure: times in, keys out.
namespace kelmaro::platform {

struct KeyRepeatTiming {
    bool repeats = true;            // the desktop may have switched repeating off
    std::uint32_t delayMs = 660;    // from the press to the first repeat
    std::uint32_t intervalMs = 40;  // between repeats
};

// The X server's own defaults (660 ms, then 25 a second), for a desktop that
// does not tell its own.
constexpr KeyRepeatTiming XServerDefaultRepeat{};

// The repeat of the controls a player holds, as the X server repeats held
// keys: the repeating control last pressed repeats its key after the delay,
// then once per interval, until it is let go; letting it go stops the repeat,
// also when another one is still held. A control that does not repeat leaves
// a repeat going on as it is. Controls are told apart by any number the
// caller gives them. Times are tick counts (milliseconds, wrapping).
class KeyRepeat {
public:
    // An interval under a millisecond is taken as one.
    void SetTiming(const KeyRepeatTiming& timing);
    const KeyRepeatTiming& Timing() const { return timing_; }

    void Press(std::uint32_t control, std::uint16_t key, bool repeats, std::uint32_t now);
    void Release(std::uint32_t control);
    void ReleaseAll() { held_.reset(); }

    // When the next repeat is due; none while nothing repeats.
    std::optional<std::uint32_t> NextRepeat() const;
    // The key to give when a repeat is due by now (0: none). A repeat found
    // more than an interval late is given once, and the next one follows an
    // interval after now: a repeat that came late is not made up for.
    std::uint16_t Advance(std::uint32_t now);

private:
    struct Held {
        std::uint32_t control;
        std::uint16_t key;
        std::uint32_t due;
    };
    KeyRepeatTiming timing_;
    std::optional<Held> held_;
};

}  // namespace kelmaro::platform
