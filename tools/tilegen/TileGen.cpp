// kelmaro_tilegen: draws the block tile sets of the game.
//
//   kelmaro_tilegen <output folder> [--preview <file.png>]
//
// Writes the seven tiles side by side of each look at each block scale into
// the folder: tiles15.png, tiles20.png and tiles27.png (the classic look) and
// colourblind15.png, colourblind20.png and colourblind27.png. With --preview
// it also writes an enlarged sheet of every look and size, for looking at the
// art.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "tools/tilegen/TilePainter.h"

namespace {

using tilegen::CommittedSizes;
using tilegen::TileLooks;

// Every strip enlarged by `zoom` (nearest neighbour) and stacked, then a row of
// each strip at real size on a black background, the way the game shows them;
// one such column per look.
QImage PreviewSheet(int zoom) {
    const int gap = 8;
    const int columnWidth = CommittedSizes.back() * tilegen::TileCount * zoom + gap;
    int height = gap;
    for (int size : CommittedSizes) height += size * zoom + gap + size + gap;
    QImage sheet(gap + columnWidth * static_cast<int>(TileLooks.size()), height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (std::size_t column = 0; column < TileLooks.size(); ++column) {
        const int left = gap + static_cast<int>(column) * columnWidth;
        int top = gap;
        for (int size : CommittedSizes) {
            const QImage strip = tilegen::PaintTileStrip(TileLooks[column], size);
            painter.drawImage(left, top,
                              strip.scaled(strip.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            top += size * zoom + gap;
            painter.drawImage(left, top, strip);
            top += size + gap;
        }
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
    for (tilegen::TileLook look : TileLooks) {
        for (int size : CommittedSizes) {
            const QString path =
                folder.filePath(QString("%1%2.png").arg(QLatin1String(tilegen::TileLookStem(look))).arg(size));
            if (!tilegen::PaintTileStrip(look, size).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    if (args.size() == 4 && !PreviewSheet(6).save(args[3], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
