#pragma once
#include <cstdint>
#include <vector>

// Building blocks for the game's sounds: oscillators, envelopes and a noise
// source, all pure functions of their arguments, so that every run of the
// generator writes the same samples.
namespace soundgen {

constexpr int SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;

// Mono samples in [-1, 1] at SampleRate.
using Samples = std::vector<double>;

inline int SampleCount(double seconds) { return static_cast<int>(seconds * SampleRate + 0.5); }

enum class Wave { Sine, Triangle, Square, Saw };

// One period of the wave at phase in [0, 1).
double WaveAt(Wave wave, double phase);

// A tone whose frequency glides exponentially from `fromHz` to `toHz` over
// its length; the phase runs on continuously, so the glide has no clicks.
// Saw and square tones hold only the harmonics below the Nyquist frequency.
Samples Tone(Wave wave, double seconds, double fromHz, double toHz);

// White noise from a fixed linear congruential sequence (seeded per call).
Samples Noise(double seconds, std::uint32_t seed);

// One-pole low-pass filter with the given corner frequency, in place.
void LowPass(Samples& samples, double cornerHz);

// Multiplies by a linear attack of `attack` seconds followed by an
// exponential decay that falls by 60 dB in `decay` seconds.
void Envelope(Samples& samples, double attack, double decay);

// Adds `source` times `gain` into `target` from sample `at` on, growing
// `target` where needed.
void MixInto(Samples& target, const Samples& source, int at, double gain = 1.0);

// A short fade at both ends so that a sound never starts or stops with a step.
void FadeEdges(Samples& samples, double seconds = 0.003);

// Soft saturation that adds weight to low thuds without hard clipping.
void Saturate(Samples& samples, double drive);

// Frequency of a note given as semitones from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

}  // namespace soundgen
