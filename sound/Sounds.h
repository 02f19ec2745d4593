#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/Options.h"
#include "sound/SoundEvent.h"

namespace kelmaro::platform {
class SoundSystem;
}

// The sound effects of the current scheme, held in memory, and their playing.
namespace kelmaro {

// One buffer per event, in the order of AllSoundEvents: the complete bytes of
// the event's WAV file, header included, or nothing. Empty until the first
// LoadSounds.
using SoundBuffers = std::array<std::vector<std::uint8_t>, AllSoundEvents.size()>;

// Reads the six files of the scheme (a Windows-1252 name, as kept in the settings)
// from appDir's "Sound" folder into the buffers. Each file that is missing,
// unreadable, too large, too long or no playable WAV gets a modal error
// message of its own with the reason (FileMissing, FileUnloadable), in the
// order of AllSoundEvents, and its buffer keeps what it held. A scheme
// name that names no folder directly inside "Sound" ("..", a path) has all
// six files reported missing and reads nothing.
void LoadSounds(platform::SoundSystem& audio, SoundBuffers& sounds, const std::string& appDir,
                const std::string& scheme);

// Plays the event's buffer if the options' SoundEnabled and the event's own
// switch are on. Returns at once; a sound still playing is cut off, and an empty
// buffer only stops it.
void PlaySoundEvent(platform::SoundSystem& audio, const SoundBuffers& sounds, SoundEvent event,
                    const TOptionsRec& options);

// Stops any effect and empties the buffers (at shutdown).
void FreeSounds(platform::SoundSystem& audio, SoundBuffers& sounds);

}  // namespace kelmaro
