// kelmaro_icongen: draws the application icon from the game's own tile art.
//
//   kelmaro_icongen <tiles folder> <output folder>
//
// Reads tiles15.png, tiles20.png and tiles27.png from the tiles folder and
// writes kelmaro-<N>.png for N = 16, 24, 32, 48, 64, 128 and 256 into the
// output folder. Same input, same bytes out.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "IconPainter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kelmaro_icongen <tiles folder> <output folder>\n");
        return 2;
    }
    const QDir tiles(args[1]);
    icongen::TileStrips strips;
    for (int size : icongen::TileSizes) {
        const QString path = tiles.filePath(QString("tiles%1.png").arg(size));
        QImage strip(path);
        if (strip.isNull() || strip.height() != size) {
            std::fprintf(stderr, "cannot read the %d-pixel tiles from %s\n", size, qPrintable(path));
            return 1;
        }
        strips.emplace(size, strip);
    }
    const QDir output(args[2]);
    if (!output.exists() && !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output.path()));
        return 1;
    }
    for (int size : icongen::IconSizes) {
        const QString path = output.filePath(QString("kelmaro-%1.png").arg(size));
        if (!icongen::PaintIcon(strips, size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
