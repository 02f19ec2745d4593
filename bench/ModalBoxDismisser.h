#pragma once
#include <QObject>
#include <QTimer>

namespace bench {

// Closes any modal dialog or message box that opens while a benchmark runs
// (say, a missing sound scheme reported at start-up), so that no run hangs
// waiting for a click; counts them so that the run can say so.
class ModalBoxDismisser : public QObject {
public:
    ModalBoxDismisser();
    int Dismissed() const { return dismissed_; }

private:
    void CloseOpenBox();
    QTimer poll_;
    int dismissed_ = 0;
};

}  // namespace bench
