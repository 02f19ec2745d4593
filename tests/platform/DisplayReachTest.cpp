// The display check before Qt starts: the order in which Qt tries its
// platforms (held against the Qt installed here), and what each environment
// and system leads to: which displays are probed, and what stands in the way.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DisplayReach.h"
#include "tests/support/DeadXDisplay.h"

namespace kelmaro::platform {
namespace {

using Variables = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

EnvironmentLookup Environment(const Variables& variables) {
    return [variables](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

// The platforms the real Qt tries in that environment, from its own log. No
// display named there answers, so it tries every one (and the probe program
// ends at Qt's fatal message instead of aborting).
Names OrderOfTheInstalledQt(const Variables& variables) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin.debug=true"));
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KELMARO_QT_ORDER_PROBE), {});
    if (!probe.waitForFinished(20000)) {
        probe.kill();
        probe.waitForFinished();
        return {"(the probe did not end)"};
    }
    Names tried;
    static const QRegularExpression attempt(QStringLiteral("Attempting to load Qt platform plugin \"([^\"]+)\""));
    const QString log = QString::fromLocal8Bit(probe.readAllStandardError());
    for (auto match = attempt.globalMatch(log); match.hasNext();)
        tried.push_back(match.next().captured(1).toStdString());
    return tried;
}

struct OrderCase {
    const char* name;
    Variables variables;
    Names order;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class PlatformOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PlatformOrders, AreQtsOwn) {
    OrderCase c = GetParam();
    // Displays that cannot answer, for the installed Qt to try them all.
    for (auto& [name, value] : c.variables)
        if (value == "dead") value = name == "DISPLAY" ? testing_support::DeadXDisplay() : "/nonexistent/wayland-dead";
    EXPECT_EQ(QtPlatformOrder(Environment(c.variables)), c.order);
    EXPECT_EQ(OrderOfTheInstalledQt(c.variables), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayReach, PlatformOrders,
    ::testing::Values(
        OrderCase{"X11", {{"DISPLAY", "dead"}}, {"xcb"}},
        OrderCase{"WaylandDisplayFirst", {{"DISPLAY", "dead"}, {"WAYLAND_DISPLAY", "dead"}}, {"wayland", "xcb"}},
        // Set but empty still counts for Qt.
        OrderCase{"EmptyWaylandDisplay", {{"DISPLAY", "dead"}, {"WAYLAND_DISPLAY", ""}}, {"wayland", "xcb"}},
        OrderCase{"WaylandSession", {{"DISPLAY", "dead"}, {"XDG_SESSION_TYPE", "wayland"}}, {"wayland", "xcb"}},
        OrderCase{"SessionTypeIsCaseSensitive", {{"DISPLAY", "dead"}, {"XDG_SESSION_TYPE", "Wayland"}}, {"xcb"}},
        // An X11 session does not keep Wayland from going first.
        OrderCase{"X11SessionWithWaylandDisplay",
                  {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "dead"}},
                  {"wayland", "xcb"}},
        OrderCase{"GnomeIsNoException",
                  {{"DISPLAY", "dead"},
                   {"WAYLAND_DISPLAY", "dead"},
                   {"XDG_SESSION_TYPE", "wayland"},
                   {"XDG_CURRENT_DESKTOP", "GNOME"}},
                  {"wayland", "xcb"}},
        OrderCase{"ChosenX11", {{"DISPLAY", "dead"}, {"WAYLAND_DISPLAY", "dead"}, {"QT_QPA_PLATFORM", "xcb"}}, {"xcb"}},
        OrderCase{"EmptyChoiceIsNoChoice", {{"DISPLAY", "dead"}, {"QT_QPA_PLATFORM", ""}}, {"xcb"}},
        // Lowered, without arguments, empty entries skipped.
        OrderCase{"ChosenList",
                  {{"DISPLAY", "dead"}, {"QT_QPA_PLATFORM", "XCB:nothing=1;;Wayland-EGL;offscreen"}},
                  {"xcb", "wayland-egl", "offscreen"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An X display whose server lets nobody in.
constexpr char Locked[] = ":5";

// A made-up system: the displays that answer, the open sockets, the plugins;
// it notes what was asked.
class System : public DisplayProbes {
public:
    std::set<std::string> XServers, Sockets, Plugins = {"wayland", "xcb"};
    std::set<int> OpenSockets;
    Names Asked;

    XReply ConnectX(const std::string& display) override {
        Asked.push_back("X " + display);
        if (display.find(':') == std::string::npos) return {XAnswer::BadName, {}};
        if (display == Locked) return {XAnswer::Refused, "No protocol specified"};
        return {XServers.count(display) ? XAnswer::Answers : XAnswer::NoAnswer, {}};
    }
    bool SocketAnswers(const std::string& path) override {
        Asked.push_back("socket " + path);
        return Sockets.count(path) > 0;
    }
    bool IsOpenSocket(int fd) override {
        Asked.push_back("fd " + std::to_string(fd));
        return OpenSockets.count(fd) > 0;
    }
    bool QtPluginInstalled(const std::string& name) override {
        Asked.push_back("plugin " + name);
        return Plugins.count(name) > 0;
    }
};

using What = DisplayObstacle::What;
using Obstacles = std::vector<DisplayObstacle>;

constexpr char Runtime[] = "/run/user/1000";
constexpr char LiveSocket[] = "/run/user/1000/wayland-0";

struct ReachCase {
    const char* name;
    Variables variables;
    // The system: live X displays, live sockets; without the Wayland plugin.
    std::set<std::string> xServers, sockets;
    bool withoutWaylandPlugin;
    Obstacles obstacles;  // empty: reachable
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class Reaches : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reaches, FollowQtsOrderToTheFirstDisplayThatAnswers) {
    const ReachCase& c = GetParam();
    System system;
    system.XServers = c.xServers;
    system.Sockets = c.sockets;
    if (c.withoutWaylandPlugin) system.Plugins.erase("wayland");
    system.OpenSockets = {5};
    const DisplayReach reach = ReachDisplay(Environment(c.variables), system);
    EXPECT_EQ(reach.Reachable, c.obstacles.empty());
    EXPECT_EQ(reach.Obstacles, c.obstacles);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayReach, Reaches,
    ::testing::Values(
        ReachCase{"XAnswers", {{"DISPLAY", ":0"}}, {":0"}, {}, false, {}},
        ReachCase{"NoXServer", {{"DISPLAY", ":67"}}, {}, {}, false, {{What::XServerSilent, ":67", "DISPLAY"}}},
        ReachCase{
            "NotAnXDisplayName", {{"DISPLAY", "zero"}}, {}, {}, false, {{What::XDisplayBadName, "zero", "DISPLAY"}}},
        ReachCase{"XServerRefuses",
                  {{"DISPLAY", Locked}},
                  {},
                  {},
                  false,
                  {{What::XServerRefused, Locked, "DISPLAY", "No protocol specified"}}},
        // Qt's own platforms need no display.
        ReachCase{"ChosenOffscreen", {{"DISPLAY", ":67"}, {"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, false, {}},
        ReachCase{
            "OffscreenAfterADeadX", {{"DISPLAY", ":67"}, {"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, {}, false, {}},
        ReachCase{"ChosenX11WithoutDisplay",
                  {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {LiveSocket},
                  false,
                  {{What::XDisplayUnset, "", "DISPLAY"}}},
        // A Wayland session.
        ReachCase{"CompositorAnswers",
                  {{"DISPLAY", ":67"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {LiveSocket},
                  false,
                  {}},
        ReachCase{"DeadCompositorButXAnswers",
                  {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {":0"},
                  {},
                  false,
                  {}},
        ReachCase{"DeadCompositorWithoutX",
                  {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {},
                  false,
                  {{What::WaylandSilent, "/run/user/1000/wayland-9", "WAYLAND_DISPLAY"},
                   {What::XDisplayUnset, "", "DISPLAY"}}},
        ReachCase{"BothDead",
                  {{"DISPLAY", ":67"}, {"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {},
                  false,
                  {{What::WaylandSilent, "/run/user/1000/wayland-9", "WAYLAND_DISPLAY"},
                   {What::XServerSilent, ":67", "DISPLAY"}}},
        // Without Qt's Wayland plugin Qt goes on to X.
        ReachCase{"NoWaylandPluginButXAnswers",
                  {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {":0"},
                  {LiveSocket},
                  true,
                  {}},
        ReachCase{"NoWaylandPluginAndNoX",
                  {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {LiveSocket},
                  true,
                  {{What::WaylandNoPlugin, LiveSocket, "WAYLAND_DISPLAY"}, {What::XDisplayUnset, "", "DISPLAY"}}},
        // The Wayland client library's rules for the socket.
        ReachCase{"AbsoluteSocketPathNeedsNoRuntimeFolder",
                  {{"WAYLAND_DISPLAY", "/tmp/compositor"}},
                  {},
                  {"/tmp/compositor"},
                  false,
                  {}},
        ReachCase{"RelativeNameWithoutRuntimeFolder",
                  {{"WAYLAND_DISPLAY", "wayland-0"}},
                  {},
                  {LiveSocket},
                  false,
                  {{What::WaylandNoRuntime, "wayland-0", "WAYLAND_DISPLAY"}, {What::XDisplayUnset, "", "DISPLAY"}}},
        ReachCase{"RelativeRuntimeFolderIsNone",
                  {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "run/user/1000"}},
                  {},
                  {},
                  false,
                  {{What::WaylandNoRuntime, "wayland-0", "WAYLAND_DISPLAY"}, {What::XDisplayUnset, "", "DISPLAY"}}},
        ReachCase{"WaylandSessionDefaultsToWayland0",
                  {{"DISPLAY", ":67"}, {"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {},
                  false,
                  {{What::WaylandSilent, LiveSocket, ""}, {What::XServerSilent, ":67", "DISPLAY"}}},
        ReachCase{
            "EmptyWaylandDisplayNamesTheRuntimeFolder",
            {{"DISPLAY", ":67"}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", Runtime}},
            {},
            {},
            false,
            {{What::WaylandSilent, "/run/user/1000/", "WAYLAND_DISPLAY"}, {What::XServerSilent, ":67", "DISPLAY"}}},
        // A socket handed over by the compositor comes before any name.
        ReachCase{"HandedOverSocket", {{"WAYLAND_SOCKET", "5"}, {"WAYLAND_DISPLAY", "wayland-9"}}, {}, {}, false, {}},
        ReachCase{"HandedOverSocketClosed",
                  {{"WAYLAND_SOCKET", "6"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {LiveSocket},
                  false,
                  {{What::WaylandBadSocket, "6", "WAYLAND_SOCKET"}, {What::XDisplayUnset, "", "DISPLAY"}}},
        ReachCase{"HandedOverSocketNotANumber",
                  {{"WAYLAND_SOCKET", "5x"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                  {},
                  {},
                  false,
                  {{What::WaylandBadSocket, "5x", "WAYLAND_SOCKET"}, {What::XDisplayUnset, "", "DISPLAY"}}},
        // Two Wayland plugins at one socket: said once; the second plugin serves.
        ReachCase{"TwoWaylandPluginsOneSocket",
                  {{"QT_QPA_PLATFORM", "wayland-egl;wayland"},
                   {"WAYLAND_DISPLAY", "wayland-9"},
                   {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {},
                  false,
                  {{What::WaylandSilent, "/run/user/1000/wayland-9", "WAYLAND_DISPLAY"}}},
        ReachCase{"TheSecondWaylandPluginServes",
                  {{"QT_QPA_PLATFORM", "wayland-egl;wayland"},
                   {"WAYLAND_DISPLAY", "wayland-0"},
                   {"XDG_RUNTIME_DIR", Runtime}},
                  {},
                  {LiveSocket},
                  false,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayReach, ProbesStopAtTheFirstDisplayThatAnswers) {
    // The usual Wayland session with X beside it: X is never asked.
    const Variables session = {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", Runtime}};
    System system;
    system.XServers = {":0"};
    system.Sockets = {LiveSocket};
    EXPECT_TRUE(ReachDisplay(Environment(session), system).Reachable);
    EXPECT_EQ(system.Asked, (Names{"socket /run/user/1000/wayland-0", "plugin wayland"}));

    // An X session asks X alone, and no plugin folder is read.
    System x;
    x.XServers = {":0"};
    EXPECT_TRUE(ReachDisplay(Environment({{"DISPLAY", ":0"}}), x).Reachable);
    EXPECT_EQ(x.Asked, (Names{"X :0"}));
}

}  // namespace
}  // namespace kelmaro::platform
