/*
 * Measures and scales samples in decibels and writes them as a 16-bit mono WAV file. The Put
 * helpers append little-endian fields to a byte buffer, so header and data are assembled in memory
 * and handed over in one write. Values are clamped only when written, not when scaled.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace soundgen {

namespace {

double ToDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

// Takes exactly four characters, which is why the "fmt " tag carries a trailing space.
void PutText(std::vector<std::uint8_t>& out, const char* text) { out.insert(out.end(), text, text + 4); }

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

}  // namespace

Levels Measure(const Samples& samples) {
    double peak = 0, sumSquares = 0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
        sumSquares += s * s;
    }
    Levels levels;
    levels.peakDb = ToDb(peak);
    if (!samples.empty()) levels.rmsDb = ToDb(std::sqrt(sumSquares / static_cast<double>(samples.size())));
    return levels;
}

void Normalize(Samples& samples, double targetRmsDb, double peakCeilingDb) {
    const Levels now = Measure(samples);
    double gainDb = targetRmsDb - now.rmsDb;
    // The smaller gain wins: RMS -30 and peak -8 with target -16 and ceiling -1 allow 14 and 7 dB,
    // so 7 is used and the RMS ends at -23. All-zero samples read -200 dB and stay zero.
    gainDb = std::min(gainDb, peakCeilingDb - now.peakDb);
    const double gain = std::pow(10.0, gainDb / 20);
    for (double& s : samples) s *= gain;
}

bool WriteWav(const std::string& path, const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The whole file is 44 + dataBytes; this field leaves out itself and the tag before it, 8
    // bytes.
    PutU32(out, 36 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2);
    PutU16(out, 2);   // bytes per frame
    PutU16(out, 16);  // bits per sample
    PutText(out, "data");
    PutU32(out, dataBytes);
    for (double s : samples) {
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so that the file is closed even after a short write; it also reports a
    // failure to flush the last bytes.
    return std::fclose(file) == 0 && written;
}

}  // namespace soundgen
