#include "ui/ApplicationIcon.h"

#include <QString>

// The icons are compiled into kelmaro_app, a static library: naming the
// resource here makes sure the linker keeps it.
static void RegisterIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace kelmaro {

QIcon ApplicationIcon() {
    RegisterIcons();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kelmaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace kelmaro
