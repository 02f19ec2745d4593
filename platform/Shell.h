#pragma once
#include <QString>

namespace kelmaro::platform {

// Where "mailto:" addresses and web addresses go to be opened.
class Shell {
public:
    virtual ~Shell() = default;
    // Hands the address over; the answer is ignored.
    virtual void Open(const QString& address) = 0;
};

// The desktop's own handler: a new mail or the browser.
class DesktopShell : public Shell {
public:
    void Open(const QString& address) override;
};

}  // namespace kelmaro::platform
