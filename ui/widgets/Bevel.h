#pragma once
#include <QWidget>

namespace kelmaro {

// A lowered frame: a shadow line on the top and left edges, a highlight on
// the bottom and right edges. The line under the menu bar is a lowered
// bevel of two pixels' height.
class Bevel : public QWidget {
public:
    explicit Bevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace kelmaro
