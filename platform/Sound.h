#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Failure.h"

// Sound effects and music. Effects are whole WAV files held in memory, played
// asynchronously on one channel; music is one looping track streamed from a
// file. Without an audio device everything here quietly does nothing: why the
// device could not be opened is kept (DeviceFailure) and written once to the
// standard error, and no box interrupts the game.
//
// The device is opened on a thread of its own (StartDevice), so that a
// missing or slow device never holds up the window: an effect asked for while
// it opens plays once it is open (if that is soon), and music waits.
//
// An open device costs processor time even while it plays silence, so
// DeviceRestAfterMs after the last effect has ended, with no music playing,
// it is closed again (it rests); the next effect or Play opens it, and music
// paused before the rest goes on where it was.
//
// The device is opened at the sample rate of what it opens for (the music
// track's while music is wanted, else the effect's), in stereo, so that the
// mixer resamples nothing while it plays; our sounds and music are all
// 22.05 kHz. While
// effects may come (a game got the sound ready, or an effect played in the
// last minute) its buffer lasts at most 12 ms, for the effects' latency; for
// the music alone it lasts up to 50 ms, and wakes the device's thread 22
// times a second instead of 86. Between the two the device is closed and
// opened again, the music going on where it was after a gap of about a
// tenth of a second (SDL lets the old device play out two buffers first):
// once when a game starts while the theme plays, and once more when the
// theme has played a minute on its own.
namespace kelmaro::platform {

constexpr int DeviceRestAfterMs = 1000;
constexpr int MaxEffectMinutes = 10;

// What the audio device is doing: closed (never opened, or resting),
// opening, open, or found missing (until Shutdown).
enum class SoundDeviceState { Closed, Opening, Open, Unavailable };

// The game's sound: the audio device, the effect playing and the music
// track, with the thread that opens and rests the device. The program makes
// one and hands it to whoever plays; there is one audio device per process,
// so there is never more than one at a time. Going away, it stops everything
// and closes the device.
class SoundSystem {
public:
    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    // Starts opening the audio device in the background, once; a closed
    // device opens for effects. Returns at once.
    void StartDevice();
    // For a game about to start: loads the sound libraries in the background
    // so that the first effect only waits for the device to open, and gives
    // music already playing the effects' short buffer. Returns at once.
    void PrepareDevice();
    // Plays the WAV data; returns at once. A new call stops a sound still
    // playing; nullptr only stops playback. The data may be replaced or freed
    // right after the call, also while it plays. A closed device starts
    // opening, and the sound plays when it is open.
    void PlayWavFromMemory(const std::uint8_t* wav, std::size_t size);
    SoundDeviceState CurrentDeviceState();
    // Whether the device is open right now (it may be resting or opening).
    bool DeviceOpen();
    // Why the device was found Unavailable at its last opening ("Unable to
    // open the audio device" and SDL's message); nothing when it opened.
    std::optional<Failure> DeviceFailure();
    // Stops everything and closes the device (at exit; also lets tests
    // switch drivers). Waits for an opening still under way.
    void Shutdown();

    // Whether the data is a WAV file the effects can play; if not, why not
    // ("File is empty", "No playable WAV data" and SDL's message, "Sound is
    // longer than 10 minutes"). Needs no device. A sound longer than
    // MaxEffectMinutes is refused: the mixer decodes an effect whole, in the
    // device's format, before it plays.
    Result<void> CheckPlayableWav(const std::uint8_t* wav, std::size_t size);

    struct State;

private:
    friend class MediaPlayer;
    std::unique_ptr<State> state_;
};

// The music player. There is one music track per sound system, so every
// player object of one system acts on the same track. Play and Stop do nothing until a track has
// been opened and the device is open; without either they say nothing.
class MediaPlayer {
public:
    explicit MediaPlayer(SoundSystem& sound) : sound_(sound) {}

    // Names the track (WAV or OGG, told apart by the content). It is loaded
    // as soon as the device is open; a missing or unplayable file leaves the
    // player closed (see TrackFailure). The empty path closes the player.
    // Naming the track that is loaded already keeps it where it is.
    void Open(const std::string& path);
    // Why the track named last could not be loaded ("Failed to load <path>"
    // and the mixer's message), also written to the standard error; nothing
    // while it loads or plays.
    std::optional<Failure> TrackFailure() const;
    // True from Play to Stop, while a track is named: the track sounds, or
    // will as soon as the device is open.
    bool Playing() const;
    // Starts the track looping, or resumes it where Stop left it. Asked
    // before the device is open, the track starts when it opens.
    void Play();
    // Pauses the track where it is.
    void Stop();

private:
    SoundSystem& sound_;
};

}  // namespace kelmaro::platform
