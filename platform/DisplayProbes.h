#pragma once
#include "platform/DisplayReach.h"

// The looks at this system behind the display check: each costs a connection
// to a local socket, or a read of Qt's plugin folders, and runs only when the
// check gets that far.
namespace kelmaro::platform {

class SystemDisplayProbes : public DisplayProbes {
public:
    // Through the X client library, as Qt connects: the display name's rules
    // (a local socket, TCP to a host) and the authorisation cookie. The
    // library writes a server's refusal on standard error; it is caught and
    // comes back as the reason instead.
    XReply ConnectX(const std::string& display) override;
    bool SocketAnswers(const std::string& path) override;
    bool IsOpenSocket(int fd) override;
    // Reads the plugins' metadata in the folders Qt loads platforms from,
    // without loading any.
    bool QtPluginInstalled(const std::string& name) override;
};

}  // namespace kelmaro::platform
