#pragma once
#include <string>

#include "Synth.h"

namespace soundgen {

// Peak and RMS of the samples, in dB relative to full scale.
struct Levels {
    double peakDb = -200;
    double rmsDb = -200;
};
Levels Measure(const Samples& samples);

// Scales the samples to the target RMS, then further down if the peak would
// pass `peakCeilingDb`, so that every effect sounds about as loud as the
// others and none clips.
void Normalize(Samples& samples, double targetRmsDb, double peakCeilingDb);

// Writes a mono 16-bit PCM WAV file at SampleRate (samples rounded, clamped
// to the 16-bit range). False when the file cannot be written.
bool WriteWav(const std::string& path, const Samples& samples);

}  // namespace soundgen
