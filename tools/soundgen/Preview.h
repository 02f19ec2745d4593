#pragma once
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "Synth.h"

namespace soundgen {

// A sheet for looking at sounds: per sound a row with its name, its waveform
// (red where a sample reaches full scale) and a spectrogram (0 to 11 kHz,
// low at the bottom), all on the same time scale of `secondsAcross`.
QImage PreviewSheet(const std::vector<std::pair<QString, const Samples*>>& sounds, double secondsAcross);

}  // namespace soundgen
