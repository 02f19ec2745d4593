#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sound effects and music. Effects are whole WAV files held in memory, played
// asynchronously on one channel; music is one looping track streamed from a
// file. Without an audio device everything here quietly does nothing.
//
// The device is opened on a thread of its own (StartSoundDevice), so that a
// missing or slow device never holds up the window: an effect asked for while
// it opens plays once it is open (if that is soon), and music waits.
//
// An open device costs processor time even while it plays silence, so after
// DeviceRestAfterMs with no effect and no music playing it is closed again
// (it rests); the next effect or Play opens it, and music paused before the
// rest goes on where it was.
namespace kelmaro::platform {

constexpr int DeviceRestAfterMs = 3000;

// Starts opening the audio device in the background, once; returns at once.
void StartSoundDevice();
// Plays the WAV data; returns at once. A new call stops a sound still playing;
// nullptr only stops playback. The data may be replaced or freed right after
// the call, also while it plays. A closed device starts opening, and the
// sound plays when it is open.
void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size);
// What the audio device is doing: closed (never opened, or resting),
// opening, open, or found missing (until ShutdownSound).
enum class SoundDeviceState { Closed, Opening, Open, Unavailable };
SoundDeviceState CurrentSoundDeviceState();
// Whether the device is open right now (it may be resting or opening).
bool SoundDeviceOpen();
// For tests: the samples of the effect playing now, as the device plays them
// (decoded, in the device's format); empty when no effect plays.
std::vector<std::uint8_t> EffectNowPlaying();
// Stops everything and closes the device (at exit; also lets tests switch
// drivers). Waits for an opening still under way.
void ShutdownSound();

// Whether the data is a WAV file the effects can play; if not, why not. Needs
// no device.
bool IsPlayableWav(const std::uint8_t* wav, std::size_t size, std::string& reason);

// The music player. There is one music track per program, so every player
// object acts on the same track. Play and Stop do nothing until a track has
// been opened and the device is open; without either they say nothing.
class MediaPlayer {
public:
    // Names the track (WAV or OGG, told apart by the content). It is loaded
    // as soon as the device is open; a missing or unplayable file leaves the
    // player closed. The empty path closes the player. Naming the track that
    // is loaded already keeps it where it is.
    void Open(const std::string& path);
    // True from Play to Stop, while a track is named: the track sounds, or
    // will as soon as the device is open.
    bool Playing() const;
    // Starts the track looping, or resumes it where Stop left it. Asked
    // before the device is open, the track starts when it opens.
    void Play();
    // Pauses the track where it is.
    void Stop();
};

}  // namespace kelmaro::platform
