#include "ui/app/ApplicationIcon.h"

#include <QString>

namespace kelmaro {

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kelmaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace kelmaro
