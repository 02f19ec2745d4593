#include "ui/dialogs/DesignDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/Fonts.h"

namespace kelmaro {

DesignDialog::DesignDialog(QWidget* owner, const QString& caption, QSize client) : QDialog(owner) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(platform::DialogFont(11));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    setFixedSize(client);
}

QPushButton* DesignDialog::MakeButton(const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // A dialog's buttons are automatic defaults in Qt: the first one focused
    // would then take Enter from every other control.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

void DesignDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a focused button answers Enter; on other controls it does nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();  // no cancel button: Escape leaves the dialog open
        return;
    default: QDialog::keyPressEvent(event);
    }
}

}  // namespace kelmaro
