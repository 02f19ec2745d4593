#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

namespace kelmaro::platform {
namespace {

QString embeddedFamily = QStringLiteral("Liberation Sans");

// One embedded family stands in for both fonts of the design.
QFont EmbeddedFont(int pixelSize) {
    QFont font(embeddedFamily);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

void LoadEmbeddedFonts() {
    // Built into the program from assets/fonts.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty())
        embeddedFamily = families.first();
    else
        qWarning("Kelmaro: the embedded font could not be loaded; texts use the system's sans-serif font");
}

QFont DialogFont(int pixelSize) { return EmbeddedFont(pixelSize); }

QFont ArialFont(int pixelSize) { return EmbeddedFont(pixelSize); }

}  // namespace kelmaro::platform
