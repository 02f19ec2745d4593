// The look at the kernel's input devices and the watch on their nodes, with
// lists and folders of the tests' own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/InputDevices.h"

namespace platform = kelmaro::platform;

namespace {

// Devices as /proc/bus/input/devices lists them on a 64-bit kernel (the
// lines that do not matter here left out).
constexpr const char* Keyboard = R"(I: Bus=0011 Vendor=0001 Product=0001 Version=ab41
N: Name="AT Translated Set 2 keyboard"
H: Handlers=sysrq kbd event3 leds
B: EV=120013
B: KEY=1100f02902000 8380307cf910f001 feffffdfffefffff fffffffffffffffe
)";
constexpr const char* Mouse = R"(I: Bus=0003 Vendor=046d Product=c077 Version=0111
N: Name="Logitech USB Optical Mouse"
H: Handlers=mouse0 event4
B: KEY=1f0000 0 0 0 0
)";
constexpr const char* Touchpad = R"(I: Bus=0018 Vendor=06cb Product=cd8b Version=0100
N: Name="SYNA3602:00 06CB:CD8B Touchpad"
H: Handlers=mouse1 event7
B: KEY=e520 10000 0 0 0 0
B: ABS=2e0800000000003
)";
// A, B, X, Y, the shoulders, Back, Start, Guide and the stick buttons.
constexpr const char* XboxPad = R"(I: Bus=0003 Vendor=045e Product=028e Version=0114
N: Name="Microsoft X-Box 360 pad"
H: Handlers=event14 js0
B: EV=20000b
B: KEY=7cdb000000000000 0 0 0 0
B: ABS=3003f
)";
// The same buttons as a 32-bit kernel lists them, and no joystick handler.
constexpr const char* PadOn32BitKernel = R"(N: Name="Pad"
H: Handlers=event2
B: KEY=7cdb0000 0 0 0 0 0 0 0 0 0
)";
// A d-pad on the extra triggers only (BTN_TRIGGER_HAPPY1 to 4).
constexpr const char* TriggerHappyPad = R"(N: Name="Arcade stick"
H: Handlers=event9
B: KEY=f 0 0 0 0 0 0 0 0 0 0 0
)";
// Axes and a joystick handler, no buttons the look knows.
constexpr const char* JoystickHandlerOnly = R"(N: Name="Wheel"
H: Handlers=js1 event11
B: KEY=0
)";

TEST(InputDevices, PadsAreToldFromKeyboardsMiceAndTouchpads) {
    struct Case {
        std::string list;
        int bitsPerWord;
        std::vector<std::string> nodes;
    };
    const std::string all = std::string(Keyboard) + "\n" + Mouse + "\n" + XboxPad + "\n" + Touchpad + "\n" +
                            TriggerHappyPad + "\n" + JoystickHandlerOnly;
    const Case cases[] = {
        {Keyboard, 64, {}},
        {Mouse, 64, {}},
        {Touchpad, 64, {}},
        {XboxPad, 64, {"event14"}},
        {PadOn32BitKernel, 32, {"event2"}},
        {TriggerHappyPad, 64, {"event9"}},
        {JoystickHandlerOnly, 64, {"event11"}},
        {all, 64, {"event14", "event9", "event11"}},
        {"", 64, {}},
        {"garbage\nH: Handlers=\nB: KEY=zz", 64, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(platform::MayBeGamePads(c.list, c.bitsPerWord), c.nodes);
    }
}

// A folder of nodes and a device list of the test's own.
class InputDeviceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        places.nodeFolder = (dir.path() + "/input").toStdString();
        places.deviceList = (dir.path() + "/devices").toStdString();
    }
    void List(const std::string& text) const { std::ofstream(places.deviceList) << text; }
    std::string Node(const char* name) const { return places.nodeFolder + "/" + name; }
    static void Touch(const std::string& path) { std::ofstream{path}; }

    QTemporaryDir dir;
    platform::InputDevicePlaces places;
};

TEST_F(InputDeviceFolder, OnlyNodesThisProgramMayReadCount) {
    ASSERT_EQ(::mkdir(places.nodeFolder.c_str(), 0755), 0);
    List(std::string(XboxPad) + "\n" + Keyboard + "\n" + TriggerHappyPad);
    Touch(Node("event14"));
    Touch(Node("event3"));
    EXPECT_EQ(platform::ReadableGamePadNodes(places), std::vector<std::string>{Node("event14")})
        << "event9 has no node yet";
    places.deviceList = "/nonexistent/devices";
    EXPECT_TRUE(platform::ReadableGamePadNodes(places).empty());
}

TEST_F(InputDeviceFolder, WatchTellsOfEventNodesComingChangingAndGoing) {
    int changes = 0;
    // The folder comes only after the watch has begun.
    platform::InputDeviceWatch watch(places.nodeFolder, [&changes] { ++changes; });
    ASSERT_TRUE(watch.Watching());
    ASSERT_EQ(::mkdir(places.nodeFolder.c_str(), 0755), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000)) << "the folder's coming";
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a node", [&] { Touch(Node("event5")); }},
        {"new rights", [&] { ::chmod(Node("event5").c_str(), 0600); }},
        {"a node gone", [&] { ::unlink(Node("event5").c_str()); }},
    };
    for (const auto& [what, step] : steps) {
        const int before = changes;
        step();
        EXPECT_TRUE(QTest::qWaitFor([&] { return changes > before; }, 5000)) << what;
    }
    // Other entries of the folder wake nobody.
    const int before = changes;
    Touch(Node("mouse0"));
    ::mkdir(Node("by-id").c_str(), 0755);
    QTest::qWait(100);
    EXPECT_EQ(changes, before);
}

}  // namespace
