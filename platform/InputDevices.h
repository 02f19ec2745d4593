#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSocketNotifier;

// The kernel's input devices, looked at without any library: whether one of
// them may be a game pad, and a watch on the folder of their device nodes
// that tells when one comes or goes. Neither polls: the look reads one text
// file, and the watch sleeps in the event loop until the kernel reports a
// change in the folder.
namespace kelmaro::platform {

// Where the devices are told of: the folder of the event nodes and the
// kernel's list of input devices. Tests give folders of their own.
struct InputDevicePlaces {
    std::string nodeFolder = "/dev/input";
    std::string deviceList = "/proc/bus/input/devices";
};

// The event nodes ("event5") of the devices in the kernel's list (the text of
// /proc/bus/input/devices) that may be game pads: a joystick handler ("js0"),
// or any button of the joystick, gamepad, d-pad or extra-trigger ranges.
// Keyboards, mice, touchpads and tablets have none of those. bitsPerWord is
// the kernel's word size in the key bitmap's groups (its long).
std::vector<std::string> MayBeGamePads(std::string_view deviceList, int bitsPerWord);

// The nodes of MayBeGamePads at places that this program may read: a pad the
// player may not read is of no use until the system grants it (the watch
// tells when its rights change).
std::vector<std::string> ReadableGamePadNodes(const InputDevicePlaces& places);

// Watches the node folder (through inotify on Linux) for nodes created,
// removed, renamed or given other rights, and calls `changed` once for each
// batch the kernel reports. A folder that does not exist yet is waited for in
// its parent. Does nothing where inotify is missing.
class InputDeviceWatch {
public:
    InputDeviceWatch(std::string nodeFolder, std::function<void()> changed);
    ~InputDeviceWatch();
    InputDeviceWatch(const InputDeviceWatch&) = delete;
    InputDeviceWatch& operator=(const InputDeviceWatch&) = delete;

    // Whether the kernel watches for us: false without inotify.
    bool Watching() const { return fd_ >= 0; }

private:
    void WatchFolder();
    void Read();

    std::string folder_;
    std::function<void()> changed_;
    int fd_ = -1;
    int folderWatch_ = -1;
    int parentWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace kelmaro::platform
