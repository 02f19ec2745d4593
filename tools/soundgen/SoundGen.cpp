// kelmaro_soundgen: synthesises the game's sound schemes and its music.
//
//   kelmaro_soundgen <assets folder> [--preview <folder>]
//
// Writes Sound/<Scheme>/<Event>.wav for every scheme and Music/Theme.wav into
// the assets folder, and prints the peak and RMS level of every file. With
// --preview it also draws a waveform and spectrogram sheet per scheme (and
// one of the music) into the preview folder, for looking at the sounds.
// Everything is computed from fixed numbers: every run writes the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "Effects.h"
#include "Music.h"
#include "Preview.h"
#include "WavFile.h"

namespace {

// Effects are brought to about the same loudness; the music sits below them.
constexpr double EffectRmsDb = -16.0;
constexpr double EffectPeakCeilingDb = -1.0;
constexpr double MusicRmsDb = -22.0;
constexpr double MusicPeakCeilingDb = -3.0;

bool Write(const QString& path, const soundgen::Samples& samples) {
    const soundgen::Levels levels = soundgen::Measure(samples);
    const bool written = soundgen::WriteWav(QDir::toNativeSeparators(path).toStdString(), samples);
    std::printf("  %-36s %5.2f s  peak %6.1f dBFS  RMS %6.1f dBFS%s\n", qPrintable(path.section('/', -3)),
                samples.size() / double(soundgen::SampleRate), levels.peakDb, levels.rmsDb,
                written ? "" : "  WRITE FAILED");
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    // The preview's labels need fonts, hence a GUI application; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0)) {
        std::fprintf(stderr, "usage: kelmaro_soundgen <assets folder> [--preview <folder>]\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QString previewFolder = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    bool ok = true;

    for (soundgen::Scheme scheme : {soundgen::DefaultScheme(), soundgen::ChiptuneScheme()}) {
        const QString folder = assets.filePath("Sound/" + QString::fromStdString(scheme.name));
        ok = QDir().mkpath(folder) && ok;
        std::vector<std::pair<QString, const soundgen::Samples*>> rows;
        for (std::size_t i = 0; i < scheme.effects.size(); ++i) {
            soundgen::Normalize(scheme.effects[i], EffectRmsDb, EffectPeakCeilingDb);
            ok = Write(folder + '/' + soundgen::EventNames[i] + ".wav", scheme.effects[i]) && ok;
            rows.emplace_back(soundgen::EventNames[i], &scheme.effects[i]);
        }
        if (!previewFolder.isEmpty())
            ok = soundgen::PreviewSheet(rows, 1.5).save(previewFolder + '/' + QString::fromStdString(scheme.name) +
                                                        ".png") &&
                 ok;
    }

    soundgen::Samples music = soundgen::MusicLoop();
    soundgen::Normalize(music, MusicRmsDb, MusicPeakCeilingDb);
    ok = QDir().mkpath(assets.filePath("Music")) && ok;
    ok = Write(assets.filePath("Music/Theme.wav"), music) && ok;
    if (!previewFolder.isEmpty()) {
        soundgen::Samples firstBars(music.begin(), music.begin() + soundgen::SampleCount(4.0));
        ok = soundgen::PreviewSheet({{"Theme", &music}, {"Theme 0-4 s", &firstBars}}, 16.0)
                 .save(previewFolder + "/Music.png") &&
             ok;
    }
    return ok ? 0 : 1;
}
