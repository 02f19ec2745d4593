#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

QString embeddedFamily = QStringLiteral("Liberation Sans");

}  // namespace

void LoadEmbeddedFonts() {
    // Built into the program from assets/fonts.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty()) embeddedFamily = families.first();
}

QFont DialogFont(int pixelSize) {
    QFont font(embeddedFamily);
    font.setPixelSize(pixelSize);
    return font;
}

QFont ArialFont(int pixelSize) {
    QFont font(embeddedFamily);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace platform
