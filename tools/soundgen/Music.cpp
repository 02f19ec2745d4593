/*
 * Builds a 16-second loop by mixing four layers into one growing buffer: bass and pad read the
 * chord table, the melody reads its own note table, and the drums follow the beat count. Notes are
 * placed by absolute time, in eighths from the start, so rounding to whole samples does not add
 * up. The layers only add to the buffer, so each can be changed alone; folding and cutting to
 * length come last.
 */
#include "Music.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr double Eighth = 0.25;  // seconds at 120 beats per minute
constexpr int Bars = 8;

struct Chord {
    int bass;  // semitones from A4
    int notes[3];
};

// Am F C G Am F G E; the E major turns back to A minor at the loop point.
constexpr Chord Progression[Bars] = {
    {-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-21, {-9, -5, -2}},   {-26, {-14, -10, -7}},
    {-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-26, {-14, -10, -7}}, {-29, {-17, -13, -10}},
};

// The lengths in the table must add up to 64 eighths: AddMelody starts each note where the one
// before ends, and nothing else ties the tune to the bars.
struct MelodyNote {
    int semitone;
    int eighths;
};

// Eight eighths per bar.
constexpr MelodyNote Melody[] = {
    {0, 2},  {3, 2},  {7, 2},  {5, 1},  {3, 1},  //
    {3, 3},  {0, 1},  {-4, 2}, {0, 2},           //
    {7, 2},  {10, 2}, {12, 3}, {10, 1},          //
    {7, 4},  {5, 2},  {2, 2},                    //
    {0, 2},  {3, 2},  {7, 2},  {12, 2},          //
    {8, 3},  {7, 1},  {5, 2},  {3, 2},           //
    {2, 2},  {5, 2},  {7, 2},  {10, 2},          //
    {11, 3}, {7, 1},  {2, 2},  {-1, 2},          //
};

int At(double seconds) { return SampleCount(seconds); }

void AddBass(Samples& out) {
    for (int bar = 0; bar < Bars; ++bar)
        for (int e = 0; e < 8; ++e) {
            // Even eighths play the root and odd ones the octave above: for -24 that is 110 Hz,
            // then 220 Hz.
            const double hz = NoteHz(Progression[bar].bass + (e % 2 ? 12 : 0));
            Samples n = Tone(Wave::Triangle, Eighth * 0.9, hz, hz);
            Envelope(n, 0.005, 0.35);
            MixInto(out, n, At((bar * 8 + e) * Eighth), 0.55);
        }
}

void AddPad(Samples& out) {
    for (int bar = 0; bar < Bars; ++bar)
        for (int note : Progression[bar].notes) {
            const double hz = NoteHz(note);
            Samples n = Tone(Wave::Saw, 8 * Eighth, hz, hz);
            MixInto(n, Tone(Wave::Saw, 8 * Eighth, hz * 1.004, hz * 1.004), 0, 0.8);  // slight chorus
            LowPass(n, 900);
            LowPass(n, 900);
            Envelope(n, 0.25, 3.0);
            // By the end of the bar the decay has fallen by only about 35 dB, so this fade is what
            // brings the chord to zero.
            FadeEdges(n, 0.02);
            MixInto(out, n, At(bar * 8 * Eighth), 0.12);
        }
}

void AddMelody(Samples& out) {
    int eighth = 0;
    for (const MelodyNote& m : Melody) {
        const double hz = NoteHz(m.semitone);
        Samples n = Tone(Wave::Square, m.eighths * Eighth, hz, hz);
        LowPass(n, 1800);
        Envelope(n, 0.01, 0.3 + 0.25 * m.eighths);
        FadeEdges(n, 0.01);
        MixInto(out, n, At(eighth * Eighth), 0.22);
        eighth += m.eighths;
    }
}

void AddDrums(Samples& out) {
    for (int beat = 0; beat < Bars * 4; ++beat) {
        if (beat % 2 == 0) {
            Samples kick = Tone(Wave::Sine, 0.18, 110, 45);
            Envelope(kick, 0.002, 0.15);
            MixInto(out, kick, At(beat * 2 * Eighth), 0.6);
        }
        // A seed per beat keeps the hats from being identical.
        Samples hat = Noise(0.05, static_cast<std::uint32_t>(100 + beat));
        // A crude high-pass: the noise minus its low-passed self.
        Samples low = hat;
        LowPass(low, 5000);
        for (std::size_t i = 0; i < hat.size(); ++i) hat[i] -= low[i];
        Envelope(hat, 0.001, 0.04);
        MixInto(out, hat, At((beat * 2 + 1) * Eighth), 0.35);
    }
}

}  // namespace

Samples MusicLoop() {
    Samples out;
    AddBass(out);
    AddPad(out);
    AddMelody(out);
    AddDrums(out);
    const std::size_t loop = static_cast<std::size_t>(At(Bars * 8 * Eighth));
    // Sample 352800 + i lands on sample i. The cut has to follow, as it would discard the tail.
    for (std::size_t i = loop; i < out.size(); ++i) out[i - loop] += out[i];
    out.resize(loop);
    return out;
}

}  // namespace soundgen
