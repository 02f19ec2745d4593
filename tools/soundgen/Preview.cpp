/*
 * Draws one row per sound by two routes: a painter strokes the waveform as one vertical line per
 * pixel column, while the spectrogram computes a Fourier transform per column and sets its pixels
 * directly. Both turn a column into a sample index with the same samplesPerPixel, which keeps them
 * aligned. The sounds are only read during the call, and one longer than the sheet's time span is
 * cut off at the right edge.
 */
#include "Preview.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr int LabelWidth = 90;
constexpr int PlotWidth = 900;
constexpr int WaveHeight = 90;
constexpr int SpectrumHeight = 128;  // one pixel per frequency bin
// At 22050 Hz a frame lasts about 11.6 ms and its bins lie about 86 Hz apart. SpectrumHeight is
// half of this, because for real input the upper bins mirror the lower ones.
constexpr int Window = 256;

void DrawWaveform(QPainter& painter, const Samples& samples, int top, double samplesPerPixel) {
    painter.fillRect(LabelWidth, top, PlotWidth, WaveHeight, QColor(20, 20, 28));
    const int middle = top + WaveHeight / 2;
    painter.setPen(QColor(60, 60, 80));
    painter.drawLine(LabelWidth, middle, LabelWidth + PlotWidth, middle);
    for (int x = 0; x < PlotWidth; ++x) {
        const auto from = static_cast<std::size_t>(x * samplesPerPixel);
        // The extra sample makes neighbouring columns share one: at 36.75 samples per pixel,
        // column 0 covers 0 to 36 and column 1 covers 36 to 73.
        const auto to = std::min(samples.size(), static_cast<std::size_t>((x + 1) * samplesPerPixel) + 1);
        if (from >= samples.size()) break;
        double low = 0, high = 0;
        for (std::size_t i = from; i < to; ++i) {
            low = std::min(low, samples[i]);
            high = std::max(high, samples[i]);
        }
        const bool clipped = high >= 0.999 || low <= -0.999;
        painter.setPen(clipped ? QColor(255, 40, 40) : QColor(120, 220, 140));
        painter.drawLine(LabelWidth + x, middle - static_cast<int>(high * (WaveHeight / 2 - 1)), LabelWidth + x,
                         middle - static_cast<int>(low * (WaveHeight / 2 - 1)));
    }
}

// Magnitude in dB of each bin of a Hann-windowed frame starting at `from`.
std::vector<double> FrameSpectrum(const Samples& samples, std::size_t from) {
    std::vector<double> db(SpectrumHeight);
    for (int k = 0; k < SpectrumHeight; ++k) {
        double re = 0, im = 0;
        for (int n = 0; n < Window; ++n) {
            const std::size_t i = from + static_cast<std::size_t>(n);
            const double s = i < samples.size() ? samples[i] : 0.0;
            const double w = 0.5 - 0.5 * std::cos(2 * Pi * n / (Window - 1));
            re += s * w * std::cos(2 * Pi * k * n / Window);
            im -= s * w * std::sin(2 * Pi * k * n / Window);
        }
        // A full-scale sine centred on a bin sums to about Window / 4 = 64 under the Hann window,
        // which makes it 0 dB. The 1e-9 keeps silence at -180 dB instead of minus infinity.
        db[static_cast<std::size_t>(k)] = 20 * std::log10(std::sqrt(re * re + im * im) / (Window / 4) + 1e-9);
    }
    return db;
}

void DrawSpectrogram(QImage& image, const Samples& samples, int top, double samplesPerPixel) {
    for (int x = 0; x < PlotWidth; ++x) {
        const auto from = static_cast<std::size_t>(x * samplesPerPixel);
        const std::vector<double> db =
            from < samples.size() ? FrameSpectrum(samples, from) : std::vector<double>(SpectrumHeight, -200.0);
        for (int k = 0; k < SpectrumHeight; ++k) {
            // -80 dB black, 0 dB white, through blue and orange.
            const double v = std::clamp((db[static_cast<std::size_t>(k)] + 80) / 80, 0.0, 1.0);
            // For example, -40 dB gives v = 0.5, hence red 0.4, green 0.2 and blue 1.0.
            const QColor c =
                QColor::fromRgbF(static_cast<float>(std::clamp(v * 1.6 - 0.4, 0.0, 1.0)),
                                 static_cast<float>(std::clamp(v * 1.4 - 0.5, 0.0, 1.0)),
                                 static_cast<float>(std::clamp(v < 0.5 ? v * 1.6 : 1.6 - v * 1.2, 0.0, 1.0)));
            image.setPixelColor(LabelWidth + x, top + SpectrumHeight - 1 - k, c);
        }
    }
}

}  // namespace

QImage PreviewSheet(const std::vector<std::pair<QString, const Samples*>>& sounds, double secondsAcross) {
    const int rowHeight = WaveHeight + SpectrumHeight + 12;
    QImage image(LabelWidth + PlotWidth + 8, rowHeight * static_cast<int>(sounds.size()) + 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    const double samplesPerPixel = secondsAcross * SampleRate / PlotWidth;
    int top = 4;
    for (const auto& [name, samples] : sounds) {
        // The direct pixel writes come before a painter opens on the image, and that painter ends
        // with the loop pass, before the next row's writes.
        DrawSpectrogram(image, *samples, top + WaveHeight + 2, samplesPerPixel);
        QPainter painter(&image);
        DrawWaveform(painter, *samples, top, samplesPerPixel);
        painter.setPen(Qt::white);
        painter.drawText(4, top + 20, name);
        painter.drawText(4, top + 40, QString::number(samples->size() / double(SampleRate), 'f', 2) + " s");
        top += rowHeight;
    }
    return image;
}

}  // namespace soundgen
