#include "Effects.h"

#include <cmath>

namespace soundgen {

namespace {

// A note with a plucked envelope, for figures and chords.
Samples Note(Wave wave, int semitone, double seconds, double attack, double decay) {
    Samples s = Tone(wave, seconds, NoteHz(semitone), NoteHz(semitone));
    Envelope(s, attack, decay);
    return s;
}

// A brass-like note: a saw with a slower attack, softened by a low-pass.
Samples Brass(int semitone, double seconds, double decay) {
    Samples s = Tone(Wave::Saw, seconds, NoteHz(semitone), NoteHz(semitone));
    LowPass(s, 2200);
    Envelope(s, 0.02, decay);
    return s;
}

// Semitones from A4 of a few notes used below.
constexpr int G4 = -2, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22;

// --- Default -------------------------------------------------------------

Samples DefaultRotate() {
    // A dry wooden click: two high partials that die within a few tens of ms.
    Samples s = Tone(Wave::Sine, 0.07, 2100, 1900);
    MixInto(s, Tone(Wave::Sine, 0.07, 4300, 4000), 0, 0.4);
    Samples tick = Noise(0.004, 11);
    LowPass(tick, 6000);
    MixInto(s, tick, 0, 0.5);
    Envelope(s, 0.0008, 0.045);
    return s;
}

Samples Thud(double seconds, double fromHz, double toHz, double decay, double noiseGain, double drive, unsigned seed) {
    Samples s = Tone(Wave::Sine, seconds, fromHz, toHz);
    Samples body = Noise(seconds, seed);
    LowPass(body, 500);
    LowPass(body, 500);
    Envelope(body, 0.002, decay * 0.4);
    MixInto(s, body, 0, noiseGain);
    Envelope(s, 0.003, decay);
    Saturate(s, drive);
    return s;
}

Samples DefaultPlace() { return Thud(0.22, 190, 95, 0.18, 2.0, 1.2, 21); }

Samples DefaultDrop() {
    // Lower, longer and driven harder than Place, with a knock on top.
    Samples s = Thud(0.42, 140, 42, 0.36, 3.0, 2.5, 31);
    Samples knock = Tone(Wave::Triangle, 0.05, 420, 260);
    Envelope(knock, 0.001, 0.04);
    MixInto(s, knock, 0, 0.35);
    return s;
}

Samples DefaultZap() {
    // A bright downward sweep with a fast wobble and a hiss on top.
    const double seconds = 0.34;
    Samples s = Tone(Wave::Saw, seconds, 3200, 500);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.75 + 0.25 * std::sin(2 * Pi * 38 * i / SampleRate);
    LowPass(s, 5000);
    Samples hiss = Noise(seconds, 41);
    Envelope(hiss, 0.001, 0.08);
    MixInto(s, hiss, 0, 0.3);
    Envelope(s, 0.004, 0.30);
    return s;
}

Samples DefaultLevel() {
    // A rising major arpeggio on a bell-like triangle, the last note held.
    Samples s;
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double length = i == 3 ? 0.26 : 0.12;
        Samples n = Note(Wave::Triangle, notes[i], length, 0.004, i == 3 ? 0.25 : 0.2);
        MixInto(n, Note(Wave::Sine, notes[i] + 12, length, 0.002, 0.08), 0, 0.3);
        MixInto(s, n, SampleCount(0.075 * i));
    }
    return s;
}

Samples DefaultClear() {
    // A short fanfare: three quick pickup notes, then a held major chord.
    Samples s;
    const int pickup[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i) MixInto(s, Brass(pickup[i], 0.16, 0.25), SampleCount(0.11 * i));
    const int chord[] = {C5, E5, G5, C6};
    const int start = SampleCount(0.33);
    for (int note : chord) MixInto(s, Brass(note, 0.95, 1.1), start, 0.6);
    MixInto(s, Note(Wave::Sine, C6 + 12, 0.6, 0.01, 0.5), start, 0.15);
    return s;
}

// --- Chiptune ------------------------------------------------------------

Samples ChipNote(int semitone, double seconds, double decay) {
    Samples s = Note(Wave::Square, semitone, seconds, 0.001, decay);
    LowPass(s, 7000);
    return s;
}

Samples ChipRotate() {
    Samples s = Tone(Wave::Square, 0.05, 1400, 1800);
    LowPass(s, 7000);
    Envelope(s, 0.001, 0.05);
    return s;
}

Samples ChipPlace() {
    Samples s = Tone(Wave::Square, 0.12, 220, 110);
    Samples crunch = Noise(0.12, 51);
    LowPass(crunch, 1800);
    MixInto(s, crunch, 0, 0.6);
    LowPass(s, 3000);
    Envelope(s, 0.001, 0.11);
    return s;
}

Samples ChipDrop() {
    Samples s = Tone(Wave::Square, 0.3, 330, 55);
    Samples crunch = Noise(0.3, 61);
    LowPass(crunch, 1200);
    MixInto(s, crunch, 0, 0.9);
    LowPass(s, 2200);
    Envelope(s, 0.001, 0.28);
    return s;
}

Samples ChipZap() {
    // Upward sweep stepped into semitones, as a sound chip would play it.
    const double seconds = 0.3;
    Samples s(static_cast<std::size_t>(SampleCount(seconds)));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int step = static_cast<int>(i / static_cast<std::size_t>(SampleCount(0.012)));
        const double hz = NoteHz(C5 + 2 * step);
        s[i] = WaveAt(Wave::Square, phase) * 0.7;
        phase += hz / SampleRate;
        phase -= std::floor(phase);
    }
    MixInto(s, Noise(seconds, 71), 0, 0.25);
    LowPass(s, 8000);
    Envelope(s, 0.001, 0.3);
    return s;
}

Samples ChipLevel() {
    Samples s;
    const int notes[] = {G5, C6, E6, G6};
    for (int i = 0; i < 4; ++i)
        MixInto(s, ChipNote(notes[i], i == 3 ? 0.2 : 0.08, i == 3 ? 0.2 : 0.1), SampleCount(0.08 * i));
    return s;
}

Samples ChipClear() {
    Samples s;
    const int figure[] = {C5, E5, G5, C5, E5, G5};
    for (int i = 0; i < 6; ++i) MixInto(s, ChipNote(figure[i] + (i >= 3 ? 12 : 0), 0.07, 0.1), SampleCount(0.07 * i));
    const int start = SampleCount(0.45);
    MixInto(s, ChipNote(C6, 0.6, 0.6), start, 0.6);
    MixInto(s, ChipNote(G5, 0.6, 0.6), start, 0.45);
    MixInto(s, ChipNote(C5 - 12, 0.6, 0.6), start, 0.4);
    return s;
}

Scheme Finish(Scheme scheme) {
    for (Samples& s : scheme.effects) FadeEdges(s);
    return scheme;
}

}  // namespace

Scheme DefaultScheme() {
    return Finish(
        {"Default", {DefaultRotate(), DefaultPlace(), DefaultDrop(), DefaultZap(), DefaultLevel(), DefaultClear()}});
}

Scheme ChiptuneScheme() {
    return Finish({"Chiptune", {ChipRotate(), ChipPlace(), ChipDrop(), ChipZap(), ChipLevel(), ChipClear()}});
}

}  // namespace soundgen
