#pragma once
#include <QObject>

class QEvent;

namespace bench {

// Closes any modal dialog or message box that opens while a benchmark runs
// (say, a missing sound scheme reported at start-up), so that no run hangs
// waiting for a click; counts them so that the run can say so. It watches
// for modal windows being shown instead of polling, so it never wakes the
// game loop that a benchmark measures.
class ModalBoxDismisser : public QObject {
public:
    ModalBoxDismisser();
    ~ModalBoxDismisser() override;
    int Dismissed() const { return dismissed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseOpenBox();
    int dismissed_ = 0;
};

}  // namespace bench
