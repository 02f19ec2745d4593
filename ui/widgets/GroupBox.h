#pragma once
#include <QGroupBox>

namespace kelmaro {

// A group box drawn as the window design has it: an etched frame whose top
// line runs through the middle of the caption, with the caption at the left.
// The contents keep their design places measured from the box's corner.
class GroupBox : public QGroupBox {
    // The options dialog finds its group boxes by type (findChildren), which
    // needs the type's meta-object.
    Q_OBJECT

public:
    GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace kelmaro
