#pragma once
#include <QLabel>

namespace kelmaro {

// A label that stands for a link: blue, underlined, with the hand-shaped
// pointer, and a click signal. A label without an address is a plain label
// that never signals.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, const QString& address, QWidget* parent);

    // What the click hands to the desktop ("mailto:..." or a web address).
    const QString& Address() const { return address_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
    bool pressed_ = false;
};

}  // namespace kelmaro
