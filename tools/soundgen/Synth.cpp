/*
 * Generates sounds as sample vectors and shapes them in place. Oscillators count phase in periods,
 * from 0 up to but not including 1, and Tone advances it sample by sample. The shaping steps keep
 * no state between calls, so a sound handed over in pieces would restart its filter and envelope
 * at each piece.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double WaveAt(Wave wave, double phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * Pi * phase);
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}

namespace {

// Saw and square built from their harmonics below the Nyquist frequency, so
// that high notes and sweeps do not fold back into false tones.
double BandLimitedAt(Wave wave, double phase, double hz) {
    // At 440 Hz this is 22 harmonics, up to 9680 Hz; 0.45 rather than 0.5 leaves a margin below
    // the Nyquist frequency. The shortened series overshoots 1 near the jumps.
    const int harmonics = std::max(1, static_cast<int>(0.45 * SampleRate / hz));
    double sum = 0;
    if (wave == Wave::Saw) {
        for (int k = 1; k <= harmonics; ++k) sum -= std::sin(2 * Pi * k * phase) / k;
        return sum * 2 / Pi;
    }
    for (int k = 1; k <= harmonics; k += 2) sum += std::sin(2 * Pi * k * phase) / k;
    return sum * 4 / Pi;
}

}  // namespace

Samples Tone(Wave wave, double seconds, double fromHz, double toHz) {
    const int count = SampleCount(seconds);
    Samples out(static_cast<std::size_t>(count));
    const bool bandLimited = wave == Wave::Saw || wave == Wave::Square;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        // Both frequencies must be above zero. Halfway from 440 to 110 Hz this gives 220 Hz: equal
        // steps in pitch, not in hertz.
        const double hz = fromHz * std::pow(toHz / fromHz, t);
        out[static_cast<std::size_t>(i)] = bandLimited ? BandLimitedAt(wave, phase, hz) : WaveAt(wave, phase);
        phase += hz / SampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

Samples Noise(double seconds, std::uint32_t seed) {
    Samples out(static_cast<std::size_t>(SampleCount(seconds)));
    std::uint32_t state = seed * 2654435761u + 1u;
    for (double& s : out) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits give values from -1 up to just below 1; the low bits of such a sequence
        // repeat after short periods.
        s = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return out;
}

void LowPass(Samples& samples, double cornerHz) {
    const double a = 1 - std::exp(-2 * Pi * cornerHz / SampleRate);
    double y = 0;
    for (double& s : samples) {
        y += a * (s - y);
        s = y;
    }
}

void Envelope(Samples& samples, double attack, double decay) {
    // At least one sample, so that the ramp never divides by zero.
    const int attackSamples = std::max(1, SampleCount(attack));
    // exp(-6.9) is about -60 dB.
    const double rate = 6.9 / (decay * SampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int n = static_cast<int>(i);
        const double gain =
            n < attackSamples ? static_cast<double>(n) / attackSamples : std::exp(-rate * (n - attackSamples));
        samples[i] *= gain;
    }
}

// The offset must not be negative, as the cast would turn it into a huge index. An empty target
// works and grows to fit.
void MixInto(Samples& target, const Samples& source, int at, double gain) {
    const std::size_t end = static_cast<std::size_t>(at) + source.size();
    if (target.size() < end) target.resize(end, 0.0);
    for (std::size_t i = 0; i < source.size(); ++i) target[static_cast<std::size_t>(at) + i] += gain * source[i];
}

void FadeEdges(Samples& samples, double seconds) {
    // At most half the sound, so that the two ramps never overlap.
    const std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(SampleCount(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

void Saturate(Samples& samples, double drive) {
    // Dividing by this keeps 1 at 1; with a drive of 2.5, 0.5 becomes about 0.86.
    const double norm = std::tanh(drive);
    for (double& s : samples) s = std::tanh(drive * s) / norm;
}

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace soundgen
