#include "ui/widgets/LinkLabel.h"

#include <QMouseEvent>

#include "platform/Fonts.h"

namespace kelmaro {

LinkLabel::LinkLabel(const QString& caption, const QString& address, QWidget* parent)
    : QLabel(caption, parent), address_(address) {
    setTextFormat(Qt::PlainText);
    if (address_.isEmpty()) return;
    QFont underlined = platform::DialogFont(11);
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
}

// A click is a press and a release of the left button on the label.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && !address_.isEmpty()) emit clicked();
}

}  // namespace kelmaro
