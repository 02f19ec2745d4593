#pragma once
// Opening the audio device as the game does, and waiting for it.
#include <chrono>
#include <thread>

#include "platform/Sound.h"

namespace kelmaro::testing_support {

// Starts opening the device (StartSoundDevice) and waits until it is open or
// found missing; false when there is none.
inline bool WaitForSoundDevice() {
    platform::StartSoundDevice();
    while (platform::CurrentSoundDeviceState() == platform::SoundDeviceState::Opening)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return platform::CurrentSoundDeviceState() == platform::SoundDeviceState::Open;
}

}  // namespace kelmaro::testing_support
