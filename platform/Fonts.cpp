#include "platform/Fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <QtGlobal>

namespace kelmaro::platform {
namespace {

// The family of the font built into the program.
const QString EmbeddedFamily = QStringLiteral("Liberation Sans");

// One embedded family stands in for both fonts of the design. Asked for by
// name, it is the embedded font once that is loaded, and otherwise whatever
// the system puts in its place.
QFont EmbeddedFont(int pixelSize) {
    QFont font(EmbeddedFamily);
    font.setPixelSize(pixelSize);
    return font;
}

// The font's bytes. Stored uncompressed in the program, they are read where
// they lie: no copy to unpack at start-up and none to keep for the whole run.
QByteArray EmbeddedFontData(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void LoadEmbeddedFonts() {
    // Built into the program from assets/fonts.
    const int id = QFontDatabase::addApplicationFontFromData(
        EmbeddedFontData(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.contains(EmbeddedFamily))
        qWarning("Kelmaro: the embedded font could not be loaded; texts use the system's sans-serif font");
}

QFont DialogFont(int pixelSize) { return EmbeddedFont(pixelSize); }

QFont ArialFont(int pixelSize) { return EmbeddedFont(pixelSize); }

}  // namespace kelmaro::platform
