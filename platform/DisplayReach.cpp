#include "platform/DisplayReach.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace kelmaro::platform {

namespace {

bool Set(const EnvironmentLookup& environment, const char* name) { return environment(name) != nullptr; }

std::string Value(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr ? value : "";
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

using What = DisplayObstacle::What;

// What keeps the X display from answering; nothing when it answers.
std::optional<DisplayObstacle> XObstacle(const EnvironmentLookup& environment, DisplayProbes& probes) {
    const std::string display = Value(environment, "DISPLAY");
    if (display.empty()) return DisplayObstacle{What::XDisplayUnset, {}, "DISPLAY"};
    const XReply reply = probes.ConnectX(display);
    switch (reply.Answer) {
    case XAnswer::Answers: return std::nullopt;
    case XAnswer::BadName: return DisplayObstacle{What::XDisplayBadName, display, "DISPLAY"};
    case XAnswer::Refused: return DisplayObstacle{What::XServerRefused, display, "DISPLAY", reply.Reason};
    case XAnswer::NoAnswer: break;
    }
    return DisplayObstacle{What::XServerSilent, display, "DISPLAY"};
}

// What keeps a Wayland compositor from answering; nothing when one does.
std::optional<DisplayObstacle> WaylandObstacle(const WaylandPlace& place, DisplayProbes& probes) {
    using Way = WaylandPlace::Way;
    switch (place.How) {
    case Way::OpenSocket:
        if (probes.IsOpenSocket(place.Socket)) return std::nullopt;
        return DisplayObstacle{What::WaylandBadSocket, place.Path, place.From};
    case Way::BadSocketNumber: return DisplayObstacle{What::WaylandBadSocket, place.Path, place.From};
    case Way::NoRuntimeFolder: return DisplayObstacle{What::WaylandNoRuntime, place.Path, place.From};
    case Way::SocketPath: break;
    }
    if (probes.SocketAnswers(place.Path)) return std::nullopt;
    return DisplayObstacle{What::WaylandSilent, place.Path, place.From};
}

// WAYLAND_SOCKET: a file descriptor number, in decimal and nothing else.
WaylandPlace WaylandSocketPlace(const std::string& number) {
    WaylandPlace place;
    place.Path = number;
    place.From = "WAYLAND_SOCKET";
    int fd = -1;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, fd);
    if (number.empty() || error != std::errc() || stop != end || fd < 0) {
        place.How = WaylandPlace::Way::BadSocketNumber;
        return place;
    }
    place.How = WaylandPlace::Way::OpenSocket;
    place.Socket = fd;
    return place;
}

}  // namespace

std::vector<std::string> QtPlatformOrder(const EnvironmentLookup& environment) {
    std::vector<std::string> order;
    const std::string chosen = Value(environment, "QT_QPA_PLATFORM");
    if (!chosen.empty()) {
        std::size_t start = 0;
        while (start <= chosen.size()) {
            const std::size_t end = std::min(chosen.find(';', start), chosen.size());
            const std::string entry = chosen.substr(start, end - start);
            const std::string name = Lowered(entry.substr(0, entry.find(':')));
            if (!name.empty()) order.push_back(name);
            start = end + 1;
        }
        return order;
    }
    if (Set(environment, "WAYLAND_DISPLAY") || Value(environment, "XDG_SESSION_TYPE") == "wayland")
        order.push_back("wayland");
    order.push_back("xcb");
    return order;
}

PlatformKind KindOfPlatform(const std::string& name) {
    if (name == "xcb") return PlatformKind::X11;
    if (name.rfind("wayland", 0) == 0) return PlatformKind::Wayland;
    return PlatformKind::Other;
}

WaylandPlace FindWaylandPlace(const EnvironmentLookup& environment) {
    if (const char* socket = environment("WAYLAND_SOCKET")) return WaylandSocketPlace(socket);
    WaylandPlace place;
    const char* display = environment("WAYLAND_DISPLAY");
    place.From = display != nullptr ? "WAYLAND_DISPLAY" : "";
    const std::string name = display != nullptr ? display : "wayland-0";
    if (!name.empty() && name.front() == '/') {
        place.Path = name;
        return place;
    }
    // The runtime folder must be an absolute path, as the XDG rules say.
    const std::string runtime = Value(environment, "XDG_RUNTIME_DIR");
    if (runtime.empty() || runtime.front() != '/') {
        place.How = WaylandPlace::Way::NoRuntimeFolder;
        place.Path = name;
        return place;
    }
    place.Path = runtime + '/' + name;
    return place;
}

DisplayReach ReachDisplay(const EnvironmentLookup& environment, DisplayProbes& probes) {
    DisplayReach blocked{false, {}};
    auto note = [&blocked](const DisplayObstacle& obstacle) {
        // "wayland-egl;wayland" meet the same socket twice.
        if (std::find(blocked.Obstacles.begin(), blocked.Obstacles.end(), obstacle) == blocked.Obstacles.end())
            blocked.Obstacles.push_back(obstacle);
    };
    for (const std::string& name : QtPlatformOrder(environment)) {
        switch (KindOfPlatform(name)) {
        case PlatformKind::Other: return {};
        case PlatformKind::X11:
            if (const auto obstacle = XObstacle(environment, probes)) {
                note(*obstacle);
                break;
            }
            return {};
        case PlatformKind::Wayland: {
            const WaylandPlace place = FindWaylandPlace(environment);
            if (const auto obstacle = WaylandObstacle(place, probes)) {
                note(*obstacle);
                break;
            }
            // Without its plugin Qt goes on to the next platform in its order.
            if (probes.QtPluginInstalled(name)) return {};
            note({What::WaylandNoPlugin, place.Path, place.From});
            break;
        }
        }
    }
    return blocked;
}

}  // namespace kelmaro::platform
