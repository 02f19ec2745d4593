#pragma once
#include "sound/SoundEvent.h"

// What the game hears: the effect of each of its events, and the music
// player, which a pause stops and its resume plays again (when the settings
// say so). The program plays them through its sound system; tests record them.
namespace kelmaro {

class GameSound {
public:
    virtual ~GameSound() = default;
    virtual void PlaySoundEvent(SoundEvent event) = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
};

}  // namespace kelmaro
