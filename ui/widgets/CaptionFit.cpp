#include "ui/widgets/CaptionFit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace kelmaro {

namespace {

// The design's tightest room between a control's right edge and the outer
// edge of its group box (a radio button of " Block-Rotation "): the two frame
// lines and three pixels of background.
constexpr int GroupBoxRoom = 5;

}  // namespace

void WidenToShowCaption(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const int focusFrame = 1;  // drawn one pixel around the caption
    const int missing = button->fontMetrics().horizontalAdvance(option.text) + focusFrame - contents.width();
    if (missing > 0) button->resize(button->width() + missing, button->height());
}

void WidenToShowCaption(QLabel* label) {
    const int missing = label->fontMetrics().horizontalAdvance(label->text()) - label->width();
    if (missing > 0) label->setGeometry(label->geometry().adjusted(-missing, 0, 0, 0));
}

void WidenToHoldContents(QGroupBox* box) {
    int needed = box->width();
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        needed = std::max(needed, child->geometry().right() + 1 + GroupBoxRoom);
    const int side = (needed - box->width() + 1) / 2;
    if (side > 0) box->setGeometry(box->geometry().adjusted(-side, 0, side, 0));
}

}  // namespace kelmaro
