// kelmaro_tilegen: draws the block tile sets of the game.
//
//   kelmaro_tilegen <output folder> [--preview <file.png>]
//
// Writes tiles15.png, tiles20.png and tiles27.png (seven tiles side by side)
// into the folder. With --preview it also writes an enlarged sheet of all three
// sizes, for looking at the art.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "TilePainter.h"

namespace {

constexpr int TileSizes[] = {15, 20, 27};

// Every strip enlarged by `zoom` (nearest neighbour) and stacked, then a row of
// each strip at real size on a black background, the way the game shows them.
QImage PreviewSheet(int zoom) {
    const int gap = 8;
    int width = 0, height = gap;
    for (int size : TileSizes) {
        width = std::max(width, size * tilegen::TileCount * zoom);
        height += size * zoom + gap + size + gap;
    }
    QImage sheet(width + 2 * gap, height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    int top = gap;
    for (int size : TileSizes) {
        const QImage strip = tilegen::PaintTileStrip(size);
        painter.drawImage(gap, top, strip.scaled(strip.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        top += size * zoom + gap;
        painter.drawImage(gap, top, strip);
        top += size + gap;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--preview")) {
        std::fprintf(stderr, "usage: kelmaro_tilegen <output folder> [--preview <file.png>]\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (int size : TileSizes) {
        const QString path = folder.filePath(QString("tiles%1.png").arg(size));
        if (!tilegen::PaintTileStrip(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (args.size() == 4 && !PreviewSheet(6).save(args[3], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
