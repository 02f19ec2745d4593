#pragma once
// Opening the audio device as the game does, and waiting for it and for the
// mixer: a case that needs sound to have played waits until the mixer has
// mixed that much, not for the clock, since on a busy machine the device's
// thread falls behind the clock.
#include <dlfcn.h>
#include <atomic>
#include <cstdint>

#include "platform/Sound.h"
#include "tests/support/WaitUntil.h"

namespace kelmaro::testing_support {

namespace detail {

// Bytes the mixer has mixed in this process, counted on the device's thread
// by SDL_mixer's post-mix hook. Never freed: the device's thread may call the
// hook until the very end.
inline std::atomic<std::uint64_t>& MixedBytes() {
    static auto* bytes = new std::atomic<std::uint64_t>(0);
    return *bytes;
}

inline void CountMixed(void*, std::uint8_t*, int length) { MixedBytes() += static_cast<std::uint64_t>(length); }

// Hooks the counter into the mixer the sound system has loaded; the hook
// stays with the mixer when the device rests and opens again.
inline void CountMixing() {
    static const bool hooked = [] {
        void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        using SetPostMix = void (*)(void (*)(void*, std::uint8_t*, int), void*);
        auto* set = reinterpret_cast<SetPostMix>(mixer ? dlsym(mixer, "Mix_SetPostMix") : nullptr);
        if (set) set(CountMixed, nullptr);
        return set != nullptr;
    }();
    (void)hooked;
}

}  // namespace detail

// Starts opening the device (StartDevice) and waits until it is open or
// found missing; false when there is none.
inline bool WaitForSoundDevice(platform::SoundSystem& audio) {
    audio.StartDevice();
    WaitUntil([&] { return audio.CurrentDeviceState() != platform::SoundDeviceState::Opening; });
    const bool open = audio.CurrentDeviceState() == platform::SoundDeviceState::Open;
    if (open) detail::CountMixing();
    return open;
}

// Waits until the mixer has mixed that many milliseconds of sound (of the
// device's 44.1 kHz 16-bit stereo) after the call; false at the deadline.
// The device must have been open once (WaitForSoundDevice).
inline bool WaitForMixedSound(int milliseconds) {
    const std::uint64_t until = detail::MixedBytes() + static_cast<std::uint64_t>(milliseconds) * 44100 * 4 / 1000;
    return WaitUntil([&] { return detail::MixedBytes() >= until; });
}

}  // namespace kelmaro::testing_support
