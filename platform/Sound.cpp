#include "platform/Sound.h"

#include <pthread.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/MusicStream.h"
#include "platform/PlainWav.h"
#include "platform/RuntimeLibrary.h"
#include "platform/SoundFormat.h"
#include "platform/SoundLibrary.h"
#include "platform/StandardError.h"
#include "platform/WavChunks.h"

namespace kelmaro::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Effects share one mixer channel, so a new effect cuts off the previous one.
constexpr int EffectChannel = 0;
// An open device wakes its thread for every buffer, silence or not. While
// effects may come, a buffer lasts at most 12 ms (512 frames at 44.1 kHz, 256
// at 22.05 kHz), so that an effect starts sounding within about that; for
// the music alone it lasts up to 50 ms (1024 frames at 22.05 kHz), some 22
// wake-ups a second instead of 86, and a pause still silences the music at
// once.
constexpr double EffectBufferSeconds = 0.012;
constexpr double MusicOnlyBufferSeconds = 0.05;
// After this long with nothing playing the device is closed; the next sound
// opens it again.
constexpr auto RestAfter = std::chrono::milliseconds(DeviceRestAfterMs);
// Effects are expected for this long after a game got the sound ready
// (PrepareDevice, StartDevice) or the last effect played: the device keeps
// the effects' short buffer. After it, music that plays on alone gets the
// long buffer.
constexpr auto EffectsExpectedFor = std::chrono::seconds(60);
// Without anything that says otherwise the device opens as SDL_mixer's default.
constexpr SoundFormat DefaultFormat{MIX_DEFAULT_FREQUENCY, 2};
// An effect asked for while the device opens is played once it is open, if
// it is still this fresh; an older one would sound out of place.
constexpr auto PendingEffectFreshFor = std::chrono::milliseconds(250);

// What the device is opened with: the format of what it is opened to play,
// and the buffer for effects or for the music alone.
struct DeviceRequest {
    SoundFormat format = DefaultFormat;
    bool forEffects = true;
};

struct MusicState {
    std::string path;
    std::optional<SoundFormat> format;  // the track's, read when it is named
    Mix_Music* track = nullptr;
    bool playable = false;  // the track has loaded once
    bool wanted = false;    // Play asked for, Stop not since
    bool started = false;   // the track has been started once (Stop pauses it)
    double resumeAt = 0;    // seconds into the track, kept while the device rests
};

// Whether samples of that many bytes, in frames of frameBytes at rate frames
// a second, play for at most MaxEffectMinutes.
bool FitsMinutes(std::uint64_t bytes, std::uint64_t frameBytes, std::uint64_t rate) {
    return frameBytes > 0 && rate > 0 && bytes / frameBytes <= rate * 60 * MaxEffectMinutes;
}

// Whether such samples play for at least a millisecond. Converted to the
// device's rate, a shorter sound may come to no sample at all, and on that
// the mixer of Debian 13 (SDL_mixer 2.8 with SDL 2.32) frees its buffer
// twice: a crash.
bool LastsAMillisecond(std::uint64_t bytes, std::uint64_t frameBytes, std::uint64_t rate) {
    return frameBytes > 0 && bytes / frameBytes * 1000 >= rate;
}

}  // namespace

// Everything the sound needs, in one object so that the keeper thread is
// stopped before the rest goes away.
//
// The mutex guards the state and our calls into the mixer. The keeper thread
// opens the device (without the mutex, so the game never waits for a slow
// device: while it opens, it touches nothing here but the libraries, which
// load safely from any thread) and closes it when it has rested long enough.
struct SoundSystem::State {
    std::mutex mutex;
    std::condition_variable keeperWake;  // a request or a new rest time
    SoundDeviceState state = SoundDeviceState::Closed;
    bool openWanted = false;
    bool quit = false;
    // The keeper closes the device, and opens it again with another buffer
    // when openWanted; while it closes the state reads Opening.
    bool closeWanted = false;
    bool closing = false;
    bool librariesWanted = false;
    bool preparedWhileOpening = false;
    std::optional<Clock::time_point> restAt;
    Clock::time_point effectsExpectedUntil;
    // What the open device was asked for, and the bytes it plays a second.
    DeviceRequest opened;
    int deviceBytesPerSecond = 0;
    SoundFormat lastFormat = DefaultFormat;
    // The decoded effect now playing. We own it, so the caller's bytes can
    // change or go away as soon as PlayWavFromMemory returns.
    Mix_Chunk* currentChunk = nullptr;
    std::vector<std::uint8_t> pendingEffect;
    Clock::time_point pendingSince;
    MusicState music;
    // Why the device or the track failed last; the device's is written to
    // the standard error only when it differs from the one written before.
    std::optional<Failure> deviceFailure;
    std::optional<Failure> deviceFailureWritten;
    std::optional<Failure> trackFailure;
    SoundLibraries libraries;
    // The sound libraries, loaded by the keeper thread at the first opening
    // and set here when the opening is over. The mixer is only called while
    // the device is Open.
    const SdlFunctions* sdl = nullptr;
    const MixerFunctions* mixer = nullptr;
    std::thread keeper;

    ~State() { StopKeeper(); }
    void StopKeeper();
};

namespace {

using State = SoundSystem::State;

void KeeperLoop(State& sound);

Words NoPlayableWav() {
    //: Why a sound file was not loaded: the sound library cannot play what it holds. Its reason may follow.
    return KELMARO_TEXT("kelmaro::Failure", "No playable WAV data");
}

// The frames of a buffer that lasts at most the given time: a power of two,
// as audio drivers like them.
int BufferFrames(int rate, double seconds) {
    int frames = 64;
    while (frames * 2 <= rate * seconds) frames *= 2;
    return frames;
}

// What an opening found: the libraries (as far as they loaded) and whether
// the device is open, or why not.
struct Opening {
    const SdlFunctions* sdl = nullptr;
    const MixerFunctions* mixer = nullptr;
    Result<void> opened;
};

// Runs on the keeper thread without the mutex, so it leaves the state alone.
// A device that cannot be opened leaves the game silent; the failure says why.
Opening OpenDevice(SoundLibraries& libraries, const DeviceRequest& request) {
    Opening opening;
    const Result<const MixerFunctions*> loadedMixer = libraries.Mixer();
    if (!loadedMixer) {
        opening.opened = loadedMixer.Error();
        return opening;
    }
    opening.mixer = *loadedMixer;
    const SdlFunctions* sdl = opening.sdl = *libraries.Sdl();  // loaded with the mixer
    // SDL would otherwise take over SIGINT and SIGTERM while the device is
    // open and turn them into events that nobody reads: the game would no
    // longer end when the system asks it to.
    {
        std::lock_guard subsystems(SdlSubsystemLock());
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            //: On the terminal: the game stays silent. SDL's reason follows.
            opening.opened =
                Failure{KELMARO_TEXT("kelmaro::Failure", "Unable to start the audio system"), sdl->GetError()};
            return opening;
        }
    }
    const SoundFormat format = request.format;
    const int frames = BufferFrames(format.rate, request.forEffects ? EffectBufferSeconds : MusicOnlyBufferSeconds);
    if (opening.mixer->OpenAudio(format.rate, MIX_DEFAULT_FORMAT, format.channels, frames) != 0) {
        //: On the terminal: the game stays silent. SDL's reason follows.
        opening.opened = Failure{KELMARO_TEXT("kelmaro::Failure", "Unable to open the audio device"), sdl->GetError()};
        std::lock_guard subsystems(SdlSubsystemLock());
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    return opening;
}

// Halts the channel first: only then does the mixer no longer read the chunk.
void StopCurrentEffectLocked(State& sound) {
    sound.mixer->HaltChannel(EffectChannel);
    if (sound.currentChunk) sound.mixer->FreeChunk(sound.currentChunk);
    sound.currentChunk = nullptr;
}

// Mix_LoadWAV_RW decodes into memory of its own; data it cannot decode gives
// no chunk and so plays nothing.
void PlayEffectLocked(State& sound, const std::uint8_t* wav, std::size_t size) {
    StopCurrentEffectLocked(sound);
    if (!wav || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return;
    const std::vector<std::uint8_t> repaired = WithChunksInsideFile(wav, size);
    if (!repaired.empty()) wav = repaired.data();
    SDL_RWops* source = sound.sdl->RWFromConstMem(wav, static_cast<int>(size));
    if (!source) return;
    sound.currentChunk = sound.mixer->LoadWAV_RW(source, 1);
    if (sound.currentChunk && sound.mixer->PlayChannel(EffectChannel, sound.currentChunk, 0) < 0)
        StopCurrentEffectLocked(sound);
}

// Brings the music in line with what was asked: loads the track once the
// device is open, starts, pauses or resumes it.
void UpdateMusicLocked(State& sound) {
    MusicState& music = sound.music;
    if (sound.state != SoundDeviceState::Open || music.path.empty()) return;
    if (!music.track) {
        // Loaded from a stream, the track's kind is told by its content:
        // Mix_LoadMUS would go by the name's ending and take an OGG file
        // named Theme.wav for a broken WAV.
        Words problem;
        SDL_RWops* stream = OpenMusicStream(*sound.sdl, music.path, problem);
        music.track = stream ? sound.mixer->LoadMUS_RW(stream, 1) : nullptr;
        if (!music.track) {
            // Found on the sound's own thread, long after the switch-on that
            // checked the file: no box, but the reason is kept and written.
            sound.trackFailure = Failure::FailedToLoad(music.path, stream ? Words(sound.sdl->GetError()) : problem);
            WriteToStandardError(*sound.trackFailure);
            music = MusicState{};  // no track: Play and Stop stay without effect
            return;
        }
        music.playable = true;
    }
    if (music.wanted) {
        if (!music.started) {
            // After a rest the track goes on where it was paused.
            if (sound.mixer->FadeInMusicPos(music.track, -1, 0, music.resumeAt) == 0) music.started = true;
            music.resumeAt = 0;
        } else {
            sound.mixer->ResumeMusic();
        }
    } else if (music.started) {
        sound.mixer->PauseMusic();
    }
}

// The keeper looks at the device again after `after`, or sooner if asked.
void ArmRestLocked(State& sound, Clock::duration after = RestAfter) {
    sound.restAt = Clock::now() + after;
    sound.keeperWake.notify_one();
}

void StartKeeperLocked(State& sound) {
    if (!sound.keeper.joinable()) sound.keeper = std::thread(KeeperLoop, std::ref(sound));
    sound.keeperWake.notify_one();
}

// Asks the keeper to open a closed device, or to open it again once it has
// closed.
void RequestOpenLocked(State& sound) {
    if (sound.closing) {
        sound.openWanted = true;
        return;
    }
    if (sound.state != SoundDeviceState::Closed) return;
    sound.state = SoundDeviceState::Opening;
    sound.openWanted = true;
    StartKeeperLocked(sound);
}

// Asks the keeper to close the open device and open it again, for the
// effects' buffer or the music's.
void RequestReopenLocked(State& sound) {
    sound.closeWanted = true;
    sound.openWanted = true;
    sound.keeperWake.notify_one();
}

void ExpectEffectsLocked(State& sound) { sound.effectsExpectedUntil = Clock::now() + EffectsExpectedFor; }

bool EffectsExpectedLocked(const State& sound) {
    return !sound.pendingEffect.empty() || Clock::now() < sound.effectsExpectedUntil;
}

// The device is opened at the sample rate of what it opens for (the music
// while it is wanted, else the effect waiting), so that the mixer resamples
// nothing as it plays; with neither, as it was last time. It always plays
// stereo, as every sound card does: a mono sound is only doubled.
DeviceRequest ChooseDeviceLocked(State& sound) {
    DeviceRequest request;
    request.forEffects = EffectsExpectedLocked(sound);
    std::optional<SoundFormat> format;
    if (sound.music.wanted && sound.music.format) format = sound.music.format;
    if (!format && !sound.pendingEffect.empty())
        format = SoundFormatOf(sound.pendingEffect.data(), sound.pendingEffect.size());
    request.format = {format ? format->rate : sound.lastFormat.rate, 2};
    sound.lastFormat = request.format;
    return request;
}

// The effect now playing has this long still to sound (all of it: the
// mixer does not say how far it is).
Clock::duration EffectLengthLocked(const State& sound) {
    if (!sound.currentChunk || sound.deviceBytesPerSecond <= 0) return {};
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(sound.currentChunk->alen) / sound.deviceBytesPerSecond));
}

void FinishOpeningLocked(State& sound, const Opening& opening, const DeviceRequest& request) {
    // Once loaded, a library stays: a failed opening keeps what loaded before.
    if (opening.sdl) sound.sdl = opening.sdl;
    if (opening.mixer) sound.mixer = opening.mixer;
    const Result<void>& opened = opening.opened;
    sound.state = opened ? SoundDeviceState::Open : SoundDeviceState::Unavailable;
    sound.deviceFailure.reset();
    if (!opened) {
        // Each optional is assigned a Failure, not the other optional: GCC 14
        // takes the copy of one optional into another for a read of an unset
        // string (-Wmaybe-uninitialized).
        const Failure& failure = opened.Error();
        if (sound.deviceFailureWritten != failure) WriteToStandardError(failure);
        sound.deviceFailure = failure;
        sound.deviceFailureWritten = failure;
    }
    if (opened) {
        sound.opened = request;
        // The driver may have given another format than asked.
        int rate = 0, channels = 0;
        Uint16 format = 0;
        sound.mixer->QuerySpec(&rate, &format, &channels);
        sound.deviceBytesPerSecond = rate * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        UpdateMusicLocked(sound);
        const bool effectWaits =
            !sound.pendingEffect.empty() && Clock::now() - sound.pendingSince <= PendingEffectFreshFor;
        if (effectWaits) PlayEffectLocked(sound, sound.pendingEffect.data(), sound.pendingEffect.size());
        ArmRestLocked(sound, EffectLengthLocked(sound) + RestAfter);
    }
    sound.pendingEffect.clear();
    // A game got the sound ready while the device opened for the music alone.
    if (opened && !request.forEffects && sound.preparedWhileOpening) RequestReopenLocked(sound);
    sound.preparedWhileOpening = false;
}

// Stops what plays and lets the mixer go of the track; the music remembers
// where it was paused.
void ReleaseSoundsLocked(State& sound) {
    StopCurrentEffectLocked(sound);
    sound.mixer->HaltChannel(-1);
    MusicState& music = sound.music;
    if (music.track) {
        if (music.started) music.resumeAt = std::max(0.0, sound.mixer->GetMusicPosition(music.track));
        sound.mixer->HaltMusic();
        sound.mixer->FreeMusic(music.track);
        music.track = nullptr;
        music.started = false;
    }
}

// The device's own thread ends only after the buffer it waits on.
void CloseMixerAndDevice(State& sound) {
    sound.mixer->CloseAudio();
    sound.mixer->Quit();
    std::lock_guard subsystems(SdlSubsystemLock());
    sound.sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

// Closes the device with the mutex held (at shutdown).
void CloseDeviceLocked(State& sound) {
    ReleaseSoundsLocked(sound);
    CloseMixerAndDevice(sound);
    sound.state = SoundDeviceState::Closed;
}

// The keeper closes the device without the mutex, so that the game never
// waits for the device's thread to end: what is asked meanwhile waits as
// while the device opens. Afterwards the device opens again if that was
// asked for.
void CloseDeviceOnKeeper(State& sound, std::unique_lock<std::mutex>& lock) {
    ReleaseSoundsLocked(sound);
    sound.state = SoundDeviceState::Opening;
    sound.closing = true;
    lock.unlock();
    CloseMixerAndDevice(sound);
    lock.lock();
    sound.closing = false;
    sound.state = sound.openWanted ? SoundDeviceState::Opening : SoundDeviceState::Closed;
}

// When the rest time comes: a device still playing an effect is looked at
// again later; one with nothing playing closes. Music keeps the device open
// (Stop looks again), with the effects' short buffer while they are
// expected and with the long one after.
void RestOrRearmLocked(State& sound, std::unique_lock<std::mutex>& lock) {
    if (sound.state != SoundDeviceState::Open) return;
    if (sound.mixer->Playing(EffectChannel) != 0) {
        ArmRestLocked(sound);
    } else if (sound.mixer->PlayingMusic() == 0 || sound.mixer->PausedMusic() != 0) {
        CloseDeviceOnKeeper(sound, lock);
    } else if (sound.opened.forEffects) {
        if (EffectsExpectedLocked(sound)) {
            sound.restAt = sound.effectsExpectedUntil;
        } else {
            sound.openWanted = true;
            CloseDeviceOnKeeper(sound, lock);
        }
    }
}

void KeeperLoop(State& sound) {
    pthread_setname_np(pthread_self(), "kelmaro-sound");
    std::unique_lock lock(sound.mutex);
    while (!sound.quit) {
        if (sound.closeWanted) {
            sound.closeWanted = false;
            if (sound.state == SoundDeviceState::Open) CloseDeviceOnKeeper(sound, lock);
        } else if (sound.openWanted) {
            sound.openWanted = false;
            const DeviceRequest request = ChooseDeviceLocked(sound);
            lock.unlock();
            const Opening opening = OpenDevice(sound.libraries, request);
            lock.lock();
            FinishOpeningLocked(sound, opening, request);
        } else if (sound.librariesWanted) {
            sound.librariesWanted = false;
            lock.unlock();
            (void)sound.libraries.Mixer();  // a failure is found again when a sound opens the device
            lock.lock();
        } else if (sound.restAt && Clock::now() >= *sound.restAt) {
            sound.restAt.reset();
            RestOrRearmLocked(sound, lock);
        } else if (sound.restAt) {
            sound.keeperWake.wait_until(lock, *sound.restAt);
        } else {
            sound.keeperWake.wait(lock);
        }
    }
    // SDL keeps blocks of its own (the error text among them) for every
    // thread that calls it, and frees them only for threads it started
    // itself: this one's are ours to free before it ends.
    if (sound.sdl) sound.sdl->TLSCleanup();
}

}  // namespace

void SoundSystem::State::StopKeeper() {
    {
        std::lock_guard lock(mutex);
        quit = true;
    }
    keeperWake.notify_one();
    if (keeper.joinable()) keeper.join();
    std::lock_guard lock(mutex);
    quit = false;
    openWanted = false;
    closeWanted = false;
    librariesWanted = false;
    restAt.reset();
}

SoundSystem::SoundSystem() : state_(std::make_unique<State>()) {}

SoundSystem::~SoundSystem() { Shutdown(); }

void SoundSystem::StartDevice() {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    ExpectEffectsLocked(sound);
    RequestOpenLocked(sound);
}

void SoundSystem::PrepareDevice() {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    ExpectEffectsLocked(sound);
    if (sound.state == SoundDeviceState::Open && !sound.opened.forEffects) {
        RequestReopenLocked(sound);
    } else if (sound.state == SoundDeviceState::Opening && !sound.closing) {
        sound.preparedWhileOpening = true;
    } else if (sound.state != SoundDeviceState::Unavailable) {
        sound.librariesWanted = true;  // at once if they are loaded already
        StartKeeperLocked(sound);
    }
}

SoundDeviceState SoundSystem::CurrentDeviceState() {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    return sound.state;
}

bool SoundSystem::DeviceOpen() {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    return sound.state == SoundDeviceState::Open;
}

std::optional<Failure> SoundSystem::DeviceFailure() {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    return sound.deviceFailure;
}

void SoundSystem::PlayWavFromMemory(const std::uint8_t* wav, std::size_t size) {
    State& sound = *state_;
    std::lock_guard lock(sound.mutex);
    switch (sound.state) {
    case SoundDeviceState::Open:
        if (sound.opened.forEffects || !wav || size == 0) {
            PlayEffectLocked(sound, wav, size);
            if (wav) ExpectEffectsLocked(sound);
            ArmRestLocked(sound, EffectLengthLocked(sound) + RestAfter);
            return;
        }
        // Open with the music's long buffer: open again with the short one,
        // and the effect plays then.
        sound.pendingEffect.assign(wav, wav + size);
        sound.pendingSince = Clock::now();
        ExpectEffectsLocked(sound);
        RequestReopenLocked(sound);
        return;
    case SoundDeviceState::Unavailable: return;
    case SoundDeviceState::Closed:
    case SoundDeviceState::Opening:
        // Stopping needs no device: nothing plays while it is closed.
        if (!wav || size == 0) {
            sound.pendingEffect.clear();
            return;
        }
        sound.pendingEffect.assign(wav, wav + size);
        sound.pendingSince = Clock::now();
        ExpectEffectsLocked(sound);
        RequestOpenLocked(sound);
        return;
    }
}

void SoundSystem::Shutdown() {
    State& sound = *state_;
    sound.StopKeeper();
    std::lock_guard lock(sound.mutex);
    if (sound.state == SoundDeviceState::Open) CloseDeviceLocked(sound);
    sound.music = MusicState{};
    sound.pendingEffect.clear();
    sound.state = SoundDeviceState::Closed;
}

Result<void> SoundSystem::CheckPlayableWav(const std::uint8_t* wav, std::size_t size) {
    if (!wav || size == 0) return Failure{Failure::FileIsEmpty(), {}};
    //: Why a sound file was not loaded: it is larger than the sound library can take.
    if (size > static_cast<std::size_t>(INT_MAX))
        return Failure{KELMARO_TEXT("kelmaro::Failure", "File is too large"), {}};
    //: Why a sound file was not loaded: an effect plays for at most %1 minutes.
    const Failure tooLong{
        Words(KELMARO_TEXT("kelmaro::Failure", "Sound is longer than %1 minutes"), {Words::Number(MaxEffectMinutes)}),
        {}};
    //: Why a sound file was not loaded: what it holds plays for less than a millisecond, or not at all.
    const Failure tooShort{KELMARO_TEXT("kelmaro::Failure", "File holds less than a millisecond of sound"), {}};
    // The game's own sounds are plain PCM and need no library to be checked,
    // so that reading them at start-up does not load the sound libraries.
    if (IsPlainPcmWav(wav, size)) {
        const PlainPcmFormat plain = PlainPcmFormatOf(wav);
        if (!LastsAMillisecond(size - PlainPcmHeaderBytes, plain.frameBytes, plain.rate)) return tooShort;
        if (!FitsMinutes(size - PlainPcmHeaderBytes, plain.frameBytes, plain.rate)) return tooLong;
        return {};
    }
    const Result<const SdlFunctions*> library = state_->libraries.Sdl();
    if (!library) return Failure{NoPlayableWav(), library.Error().Said()};
    const SdlFunctions& sdl = **library;
    const std::vector<std::uint8_t> repaired = WithChunksInsideFile(wav, size);
    if (!repaired.empty()) wav = repaired.data();
    SDL_RWops* source = sdl.RWFromConstMem(wav, static_cast<int>(size));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!source || !sdl.LoadWAV_RW(source, 1, &format, &samples, &length))
        return Failure{NoPlayableWav(), sdl.GetError()};
    sdl.FreeWAV(samples);
    // The mixer converts the samples to the device's format as it decodes
    // them: what SDL reads but cannot convert (more than eight channels) the
    // mixer cannot play.
    SDL_AudioCVT conversion;
    if (sdl.BuildAudioCVT(&conversion, format.format, format.channels, format.freq, MIX_DEFAULT_FORMAT, 2,
                          MIX_DEFAULT_FREQUENCY) < 0)
        return Failure{NoPlayableWav(), sdl.GetError()};
    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (!LastsAMillisecond(length, frameBytes, static_cast<std::uint64_t>(format.freq))) return tooShort;
    if (!FitsMinutes(length, frameBytes, format.freq)) return tooLong;
    return {};
}

void MediaPlayer::Open(const std::string& path) {
    // Read before the lock: the device is opened in the track's format.
    const std::optional<SoundFormat> format = path.empty() ? std::nullopt : SoundFormatOfFile(path);
    State& sound = *sound_.state_;
    std::lock_guard lock(sound.mutex);
    MusicState& music = sound.music;
    // The track already loaded stays, and with it its place in the music.
    if (!path.empty() && path == music.path && music.playable) return;
    if (music.track) {
        sound.mixer->HaltMusic();
        sound.mixer->FreeMusic(music.track);
    }
    const bool wanted = music.wanted && !path.empty();
    music = MusicState{};
    music.path = path;
    music.wanted = wanted;
    music.format = format;
    sound.trackFailure.reset();
    UpdateMusicLocked(sound);
    // A track that played may have gone: the device may rest now.
    if (sound.state == SoundDeviceState::Open) ArmRestLocked(sound);
}

std::optional<Failure> MediaPlayer::TrackFailure() const {
    State& sound = *sound_.state_;
    std::lock_guard lock(sound.mutex);
    return sound.trackFailure;
}

bool MediaPlayer::Playing() const {
    State& sound = *sound_.state_;
    std::lock_guard lock(sound.mutex);
    return sound.music.wanted && !sound.music.path.empty();
}

void MediaPlayer::Play() {
    State& sound = *sound_.state_;
    std::lock_guard lock(sound.mutex);
    if (sound.music.path.empty()) return;
    sound.music.wanted = true;
    RequestOpenLocked(sound);
    UpdateMusicLocked(sound);
}

void MediaPlayer::Stop() {
    State& sound = *sound_.state_;
    std::lock_guard lock(sound.mutex);
    if (sound.music.path.empty()) return;
    sound.music.wanted = false;
    UpdateMusicLocked(sound);
    if (sound.state == SoundDeviceState::Open) ArmRestLocked(sound);
}

}  // namespace kelmaro::platform
