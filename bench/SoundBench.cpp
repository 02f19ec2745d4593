// Sound effects in real time: how long after PlaySoundEvent the first sound
// of the effect is mixed, and how long LoadSounds takes for a scheme.
//
//   bench_sound [events] [--device] [--music]
//
// By default the mixed output goes to SDL's disk driver writing to /dev/null,
// which runs at the pace of a real device; --device uses the system's own.
// --music plays the game's theme all along; the effects are then listened
// for on their own channel, before the music is mixed in, and the run checks
// that the device stays open while the music plays and rests once it stops.
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/BenchEnvironment.h"
#include "bench/Figures.h"
#include "bench/MachineLoad.h"
#include "platform/Sound.h"
#include "settings/Options.h"
#include "sound/SoundEvent.h"
#include "sound/SoundFiles.h"
#include "sound/Sounds.h"
#include "tests/support/SoundDevice.h"

namespace platform = kelmaro::platform;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double P99LatencyTargetMs = 25.0;
constexpr int LoadRepeats = 50;
constexpr int WakeTrials = 3;

std::atomic<bool> armed{false};
std::atomic<Clock::rep> heardAt{0};

// Runs on the audio thread after every buffer is mixed.
void NoteFirstSound(void*, Uint8* stream, int length) {
    if (!armed.load(std::memory_order_acquire)) return;
    for (int i = 0; i < length; ++i)
        if (stream[i] != 0) {
            heardAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
            armed.store(false, std::memory_order_release);
            return;
        }
}

// The same for one channel's own samples, before the music is mixed in. The
// mixer drops a channel's listeners when its sound ends or is stopped, so
// ListenToEffectChannels comes after the silence and before each event.
void NoteFirstSoundOnChannel(int, void* stream, int length, void*) {
    NoteFirstSound(nullptr, static_cast<Uint8*>(stream), length);
}

void ListenToEffectChannels() {
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        Mix_UnregisterEffect(channel, NoteFirstSoundOnChannel);
        Mix_RegisterEffect(channel, NoteFirstSoundOnChannel, nullptr, nullptr);
    }
}

double MsSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Wait(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

void PrintSummary(const char* what, const bench::Summary& s) {
    std::printf("  %-34s mean %7.3f ms  p99 %7.3f ms  min/max %.3f / %.3f ms (n=%zu)\n", what, s.mean, s.p99, s.min,
                s.max, s.count);
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::HasFlag(argc, argv, "--device")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
    const int events = static_cast<int>(bench::NumberFromArguments(argc, argv, 200));
    const std::string appDir = KELMARO_GAME_FOLDER;
    platform::SoundSystem audio;
    kelmaro::SoundBuffers sounds;
    const kelmaro::TOptionsRec options;  // every effect switched on

    // Loading a scheme.
    std::printf("bench_sound: game folder %s\n", appDir.c_str());
    for (const char* scheme : {"Default", "Chiptune"}) {
        std::vector<double> loadMs;
        for (int i = 0; i < LoadRepeats; ++i) {
            const auto before = Clock::now();
            kelmaro::LoadSounds(audio, sounds, appDir, scheme);
            loadMs.push_back(MsSince(before, Clock::now()));
        }
        std::size_t bytes = 0;
        for (const auto& buffer : sounds) bytes += buffer.size();
        std::printf("  LoadSounds(\"%s\"): %zu bytes, first load %.3f ms\n", scheme, bytes, loadMs.front());
        PrintSummary("  the loads after the first", bench::Summarize({loadMs.begin() + 1, loadMs.end()}));
    }

    if (!kelmaro::testing_support::WaitForSoundDevice(audio)) {
        std::printf("  no audio device (%s): no latency figures\n", SDL_GetError());
        return 1;
    }
    std::printf("  audio driver %s\n", SDL_GetCurrentAudioDriver());
    const bool music = bench::HasFlag(argc, argv, "--music");
    platform::MediaPlayer theme(audio);
    if (music) {
        theme.Open(kelmaro::MusicTrackPath(appDir));
        theme.Play();
        if (!Mix_PlayingMusic()) {
            std::printf("  the theme %s did not load: no figures\n", kelmaro::MusicTrackPath(appDir).c_str());
            return 1;
        }
        std::printf("  the theme plays all along; effects are listened for on their own channel\n");
    } else {
        Mix_SetPostMix(NoteFirstSound, nullptr);
    }

    bench::MachineLoad load;
    std::vector<double> latencyMs, callMs;
    int unheard = 0;
    for (int i = 0; i < events; ++i) {
        // Silence first, then start at a varying point of the device's period.
        audio.PlayWavFromMemory(nullptr, 0);
        Wait(30 + (i * 7) % 12);
        if (music) ListenToEffectChannels();
        heardAt.store(0);
        armed.store(true, std::memory_order_release);
        const auto before = Clock::now();
        kelmaro::PlaySoundEvent(audio, sounds,
                                kelmaro::AllSoundEvents[static_cast<std::size_t>(i) % kelmaro::AllSoundEvents.size()],
                                options);
        callMs.push_back(MsSince(before, Clock::now()));
        const auto giveUp = before + std::chrono::seconds(1);
        while (heardAt.load(std::memory_order_acquire) == 0 && Clock::now() < giveUp) Wait(0.2);
        const auto heard = heardAt.load();
        if (heard == 0) {
            ++unheard;
            armed.store(false);
            continue;
        }
        latencyMs.push_back(MsSince(before, Clock::time_point(Clock::duration(heard))));
    }
    Mix_SetPostMix(nullptr, nullptr);

    // Music keeps the device open; once it stops, the device rests as usual.
    bool openWithMusic = false;
    double restedAfterMusicMs = -1;
    if (music) {
        Wait(platform::DeviceRestAfterMs + 500);
        openWithMusic = audio.DeviceOpen();
        theme.Stop();
        const auto stopped = Clock::now();
        while (audio.DeviceOpen() && Clock::now() < stopped + std::chrono::seconds(10)) Wait(5);
        if (!audio.DeviceOpen()) restedAfterMusicMs = MsSince(stopped, Clock::now());
    }

    // The first effect after the device has rested waits for it to open again.
    std::vector<double> wakeMs;
    for (int i = 0; i < WakeTrials; ++i) {
        const auto giveUp = Clock::now() + std::chrono::milliseconds(platform::DeviceRestAfterMs + 2000);
        // Rested: closed, not still closing.
        const auto rested = [&] { return audio.CurrentDeviceState() == platform::SoundDeviceState::Closed; };
        while (!rested() && Clock::now() < giveUp) Wait(10);
        if (!rested()) break;
        const auto before = Clock::now();
        kelmaro::PlaySoundEvent(audio, sounds, kelmaro::SoundEvent::Rotate, options);
        while (!audio.DeviceOpen() && Clock::now() < before + std::chrono::seconds(2)) Wait(0.2);
        wakeMs.push_back(MsSince(before, Clock::now()));
    }
    kelmaro::FreeSounds(audio, sounds);
    audio.Shutdown();

    const bench::Summary latency = bench::Summarize(latencyMs);
    PrintSummary("PlaySoundEvent call returns after", bench::Summarize(callMs));
    PrintSummary(music ? "first effect sample mixed after" : "first non-silent sample mixed after", latency);
    std::printf("  latency p99 target < %.0f ms: %s%s\n", P99LatencyTargetMs,
                bench::Verdict(unheard == 0 && latency.p99 < P99LatencyTargetMs),
                unheard ? " (some events never sounded)" : "");
    if (unheard) std::printf("  events never heard: %d\n", unheard);
    std::printf("  %s\n", load.Describe().c_str());
    if (music) {
        std::printf("  device open %.1f s after the last effect, the music playing: %s\n",
                    (platform::DeviceRestAfterMs + 500) / 1000.0, openWithMusic ? "yes" : "NO");
        if (restedAfterMusicMs >= 0)
            std::printf("  device rested %.0f ms after the music stopped (rest time %d ms)\n", restedAfterMusicMs,
                        platform::DeviceRestAfterMs);
        else
            std::printf("  the device did not rest within 10 s after the music stopped\n");
    }
    if (wakeMs.empty())
        std::printf("  the device never rested (%d ms without sound should close it)\n", platform::DeviceRestAfterMs);
    else
        PrintSummary("rested device open again after", bench::Summarize(wakeMs));
    return 0;
}
