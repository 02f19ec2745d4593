#pragma once
#include <functional>
#include <string>
#include <vector>

// Whether the game's window can open on the display the environment names,
// decided before Qt is asked to open it: Qt ends the program with an abort
// when none of the platforms it tries can start. Plain C++: the probes look at
// the system, this decides.
namespace kelmaro::platform {

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The platform plugins Qt tries, in its order, each name lowered and without
// its arguments. QT_QPA_PLATFORM (a list split at ';') chooses them when set
// and not empty. Otherwise Qt 6 puts "wayland" first when WAYLAND_DISPLAY is
// set (also when empty) or XDG_SESSION_TYPE is "wayland", then its default,
// "xcb".
std::vector<std::string> QtPlatformOrder(const EnvironmentLookup& environment);

enum class PlatformKind { X11, Wayland, Other };

// "xcb" is X11, "wayland" and its variants ("wayland-egl") Wayland; any other
// (offscreen, minimal, eglfs, vnc...) needs no display that can be checked
// here.
PlatformKind KindOfPlatform(const std::string& name);

// Where a Wayland client connects, by the rules of the Wayland client library:
// an already open socket named by WAYLAND_SOCKET (a file descriptor number),
// else the socket WAYLAND_DISPLAY names ("wayland-0" when unset): an absolute
// path as it stands, a relative one inside XDG_RUNTIME_DIR.
struct WaylandPlace {
    enum class Way { OpenSocket, SocketPath, BadSocketNumber, NoRuntimeFolder } How = Way::SocketPath;
    int Socket = -1;   // OpenSocket: the file descriptor
    std::string Path;  // SocketPath: the socket's path; otherwise the name as set
    std::string From;  // the variable that named it, empty for the default "wayland-0"
};
WaylandPlace FindWaylandPlace(const EnvironmentLookup& environment);

// How an X display answered a connection: no server there, or one that
// refused the game (with its reason, such as a missing authorisation).
enum class XAnswer { Answers, BadName, NoAnswer, Refused };
struct XReply {
    XAnswer Answer = XAnswer::NoAnswer;
    std::string Reason;  // Refused: the server's words
};

// The looks at the system that the decision needs.
class DisplayProbes {
public:
    virtual ~DisplayProbes() = default;
    // Connects to the X display name (as DISPLAY gives it) and disconnects.
    virtual XReply ConnectX(const std::string& display) = 0;
    // Whether something listens on the Unix socket at path.
    virtual bool SocketAnswers(const std::string& path) = 0;
    // Whether the file descriptor is an open socket.
    virtual bool IsOpenSocket(int fd) = 0;
    // Whether Qt has a platform plugin of that name installed.
    virtual bool QtPluginInstalled(const std::string& name) = 0;
};

// What stood in the way of one platform Qt would try.
struct DisplayObstacle {
    enum class What {
        XDisplayUnset,     // DISPLAY unset or empty
        XDisplayBadName,   // DISPLAY is not the name of an X display
        XServerSilent,     // no X server there
        XServerRefused,    // the X server there refused the game
        WaylandBadSocket,  // WAYLAND_SOCKET is not an open socket
        WaylandNoRuntime,  // a relative Wayland display without XDG_RUNTIME_DIR
        WaylandSilent,     // no compositor listens on the socket
        WaylandNoPlugin,   // a compositor listens, but Qt lacks its plugin
    } Kind;
    std::string Display;   // the display as set, or the socket's path
    std::string From;      // the variable that named it (empty: Wayland's default)
    std::string Reason{};  // XServerRefused: the server's words
    bool operator==(const DisplayObstacle&) const = default;
};

struct DisplayReach {
    bool Reachable = true;
    // When not reachable: one per display tried, in Qt's order.
    std::vector<DisplayObstacle> Obstacles;
};

// Reachable when the first platform in Qt's order that can start is one this
// cannot check (Qt's own business then) or one whose display answers. Qt's
// X11 plugin comes with Qt's base packages; the Wayland one is a package of
// its own, so a Wayland display also needs it installed. The probes run in
// Qt's order and stop at the first display that answers.
DisplayReach ReachDisplay(const EnvironmentLookup& environment, DisplayProbes& probes);

}  // namespace kelmaro::platform
