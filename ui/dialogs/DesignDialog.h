#pragma once
#include <QDialog>
#include <QString>

class QPushButton;

namespace kelmaro {

// A fixed-size dialog of the window design: a title bar with the system menu
// and close box only, the dialog font, the button-face background. The
// design marks no button as the default or the cancel button, so Enter
// presses a button only while it has the focus and Escape does nothing.
class DesignDialog : public QDialog {
public:
    DesignDialog(QWidget* owner, const QString& caption, QSize client);

    // Shows the dialog and returns when it has closed.
    void ShowModal() { exec(); }

protected:
    // A push button at its design place that is never a default button.
    QPushButton* MakeButton(const char* name, const QString& caption, QRect geometry);

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelmaro
