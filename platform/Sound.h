#pragma once
#include <cstddef>
#include <cstdint>

// Sound effects: a whole WAV file held in memory, played asynchronously on one
// channel. Without an audio device everything here quietly does nothing.
namespace kelmaro::platform {

// Plays the WAV data; returns at once. A new call stops a sound still playing;
// nullptr only stops playback. The data may be replaced or freed right after
// the call, also while it plays.
void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size);
// Opens the audio device on first use; false when there is none.
bool SoundAvailable();
// Closes the device (at exit; also lets tests switch drivers).
void ShutdownSound();

// The music player: Play and Stop act only on an opened device; the game
// never opens one.
class MediaPlayer {
public:
    bool IsOpen() const { return open_; }
    void Play();
    void Stop();

private:
    bool open_ = false;
};

}  // namespace kelmaro::platform
