#pragma once
// Opening the audio device as the game does, and waiting for it.
#include <chrono>
#include <thread>

#include "platform/Sound.h"

namespace kelmaro::testing_support {

// Starts opening the device (StartDevice) and waits until it is open or
// found missing; false when there is none.
inline bool WaitForSoundDevice(platform::SoundSystem& audio) {
    audio.StartDevice();
    while (audio.CurrentDeviceState() == platform::SoundDeviceState::Opening)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return audio.CurrentDeviceState() == platform::SoundDeviceState::Open;
}

}  // namespace kelmaro::testing_support
