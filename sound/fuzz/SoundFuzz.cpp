// Feeds arbitrary bytes to the game the way a downloaded sound scheme or
// music track reaches it: once as a scheme's WAV file (read and checked by
// ReadSoundFile, then played by the sound system, which decodes it with
// SDL_mixer), once as the music track (checked by CheckMusicTrack, then
// loaded, started, paused and resumed by the music player). Each time the
// device (SDL's dummy driver, open for the whole run) mixes a few buffers of
// it, so that the mixer's decoders and converters run on the bytes too.
//
// Every input must end as a sound or as the game's message with a reason:
//   - a refused file has a message fit for the box: "Failed to load <path>"
//     and a reason of one line;
//   - a sound file the game accepts holds the file's bytes as they stand,
//     and the mixer plays it (it decodes into a chunk);
//   - a music track the game accepts plays, or the mixer refuses it when the
//     track is loaded; the game then goes on silently and keeps the mixer's
//     reason (TrackFailure: the switch-on cannot wait for the device).
// Crashes, hangs (-timeout) and huge allocations (-malloc_limit_mb) are
// libFuzzer's to catch. The outcomes are counted and printed at the end.
#include <dlfcn.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Sound.h"
#include "platform/WavChunks.h"
#include "sound/SoundFiles.h"
#include "tests/support/FuzzScratch.h"

namespace {

namespace platform = kelmaro::platform;
using fuzz::Check;
using Clock = std::chrono::steady_clock;

// Long past anything the dummy driver needs, short of libFuzzer's -timeout.
constexpr auto Deadline = std::chrono::seconds(5);

// The mixer's own functions, for what the game does not ask of it: the
// post-mix hook that counts mixed buffers, and a load of the same bytes to
// tell a refused effect from one that ended before it was looked at. Found in
// the libraries the sound system has loaded.
struct MixerProbe {
    decltype(&Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
};

template <typename Function>
void Find(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(library ? dlsym(library, name) : nullptr);
    if (!function) {
        std::fprintf(stderr, "sound fuzz: no %s in the loaded sound libraries\n", name);
        std::abort();
    }
}

MixerProbe FindMixerProbe() {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    MixerProbe probe;
    Find(mixer, probe.SetPostMix, "Mix_SetPostMix");
    Find(mixer, probe.LoadWAV_RW, "Mix_LoadWAV_RW");
    Find(mixer, probe.FreeChunk, "Mix_FreeChunk");
    Find(sdl, probe.RWFromConstMem, "SDL_RWFromConstMem");
    Find(sdl, probe.GetError, "SDL_GetError");
    return probe;
}

// Buffers mixed so far, counted on the device's thread.
std::mutex mixedMutex;
std::condition_variable mixedMore;
std::uint64_t mixed = 0;

void CountMix(void*, Uint8*, int) {
    {
        std::lock_guard lock(mixedMutex);
        ++mixed;
    }
    mixedMore.notify_all();
}

// The device mixes `buffers` more buffers; a mixer that stops is a hang.
void LetItMix(int buffers) {
    std::unique_lock lock(mixedMutex);
    const std::uint64_t until = mixed + static_cast<std::uint64_t>(buffers);
    Check(mixedMore.wait_for(lock, Deadline, [&] { return mixed >= until; }), "the device keeps mixing");
}

struct Outcomes {
    std::atomic<long> soundRefused{0}, soundPlays{0}, trackRefused{0}, trackPlays{0}, trackRefusedByMixer{0};
    ~Outcomes() {
        std::fprintf(stderr,
                     "sound fuzz outcomes: as a scheme's sound %ld refused with a reason, %ld played; as the music "
                     "track %ld refused with a reason, %ld played, %ld refused by the mixer when loaded\n",
                     soundRefused.load(), soundPlays.load(), trackRefused.load(), trackPlays.load(),
                     trackRefusedByMixer.load());
    }
};

// A message for the box: the path, a reason, no line breaks or control bytes.
void CheckMessage(const kelmaro::Failure& failure, const std::string& path) {
    const std::string message = failure.Message();
    Check(message.rfind("Failed to load " + path, 0) == 0, "the message names the file");
    Check(message.size() > ("Failed to load " + path).size(), "a refused file has a reason");
    Check(message.size() <= path.size() + 300, "the reason is short");
    Check(std::none_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
          "the message is one line of text");
}

class Game {
public:
    Game() {
        // The dummy driver, unless the person running this names another.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const std::string& scratch = fuzz::ScratchFolder();
        appDir_ = scratch;
        std::filesystem::create_directories(scratch + "Sound/Fuzz");
        std::filesystem::create_directories(scratch + "Music");
        soundPath_ = kelmaro::SoundFilePath(appDir_, "Fuzz", "Zap");
        trackPath_ = kelmaro::MusicTrackPath(appDir_);
        KeepDeviceOpen();
        probe_ = FindMixerProbe();
        probe_.SetPostMix(CountMix, nullptr);
    }

    void AsSchemeSound(const std::uint8_t* data, std::size_t size) {
        Write(soundPath_, data, size);
        const kelmaro::Result<std::vector<std::uint8_t>> file = kelmaro::ReadSoundFile(audio_, soundPath_);
        if (!file) {
            CheckMessage(file.Error(), soundPath_);
            ++outcomes_.soundRefused;
            return;
        }
        const std::vector<std::uint8_t>& bytes = *file;
        Check(bytes.size() == size && std::equal(bytes.begin(), bytes.end(), data),
              "the buffer holds the file as it stands");
        KeepDeviceOpen();
        // What the sound system hands the mixer: the file, with no chunk
        // claiming more than it holds.
        std::vector<std::uint8_t> played = platform::WithChunksInsideFile(bytes.data(), bytes.size());
        if (played.empty()) played = bytes;
        SDL_RWops* source = probe_.RWFromConstMem(played.data(), static_cast<int>(played.size()));
        Mix_Chunk* chunk = source ? probe_.LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) std::fprintf(stderr, "the mixer says: %s\n", probe_.GetError());
        Check(chunk != nullptr, "a sound the game accepts is one the mixer plays");
        probe_.FreeChunk(chunk);

        audio_.PlayWavFromMemory(bytes.data(), bytes.size());
        LetItMix(2);
        audio_.PlayWavFromMemory(nullptr, 0);
        ++outcomes_.soundPlays;
    }

    void AsMusicTrack(const std::uint8_t* data, std::size_t size) {
        Write(trackPath_, data, size);
        if (const kelmaro::Result<void> track = kelmaro::CheckMusicTrack(trackPath_); !track) {
            CheckMessage(track.Error(), trackPath_);
            ++outcomes_.trackRefused;
            return;
        }
        KeepDeviceOpen();
        player_.Open(trackPath_);  // the device is open: the track loads now
        player_.Play();
        if (!player_.Playing()) {
            const std::optional<kelmaro::Failure> failure = player_.TrackFailure();
            Check(failure.has_value(), "a track the mixer refuses has its reason kept");
            CheckMessage(*failure, trackPath_);
            ++outcomes_.trackRefusedByMixer;
            return;
        }
        LetItMix(2);
        player_.Stop();  // a pause and its resume
        player_.Play();
        LetItMix(1);
        player_.Open("");
        ++outcomes_.trackPlays;
    }

private:
    // The device rests after a few seconds without sound; a rested one opens
    // again (the post-mix hook stays with the mixer).
    void KeepDeviceOpen() {
        if (audio_.DeviceOpen()) return;
        audio_.StartDevice();
        const auto end = Clock::now() + Deadline;
        while (audio_.CurrentDeviceState() == platform::SoundDeviceState::Opening && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!audio_.DeviceOpen()) {
            std::fprintf(stderr, "sound fuzz: the audio device did not open (SDL_AUDIODRIVER=%s)\n",
                         std::getenv("SDL_AUDIODRIVER"));
            std::abort();
        }
    }

    static void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Outcomes outcomes_;
    platform::SoundSystem audio_;
    platform::MediaPlayer player_{audio_};
    MixerProbe probe_;
    std::string appDir_, soundPath_, trackPath_;
};

Game& TheGame() {
    static Game game;
    return game;
}

}  // namespace

// An allocation that cannot be made fails as it does in the game (the system
// says no, SDL reports "Out of memory"), instead of stopping the run; one
// larger than -malloc_limit_mb still stops it.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheGame().AsSchemeSound(data, size);
    TheGame().AsMusicTrack(data, size);
    return 0;
}
