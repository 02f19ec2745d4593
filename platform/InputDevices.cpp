#include "platform/InputDevices.h"

#include <QSocketNotifier>
#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

namespace kelmaro::platform {

namespace {

// Button ranges of the kernel's input codes that only joysticks and pads use
// (linux/input-event-codes.h).
struct CodeRange {
    int first;
    int last;
};
constexpr CodeRange PadButtonRanges[] = {
    {0x120, 0x13e},  // BTN_JOYSTICK (BTN_TRIGGER) to BTN_THUMBR, the gamepad buttons among them
    {0x220, 0x223},  // BTN_DPAD_UP to BTN_DPAD_RIGHT
    {0x2c0, 0x2e7},  // BTN_TRIGGER_HAPPY1 to BTN_TRIGGER_HAPPY40
};

// Whether the bitmap (hexadecimal words, the most significant first, as the
// kernel lists them) has any bit of the range set.
bool AnyBitSet(std::string_view bitmap, int bitsPerWord, CodeRange range) {
    std::vector<std::string> words;
    std::istringstream in{std::string(bitmap)};
    for (std::string word; in >> word;) words.push_back(word);
    std::reverse(words.begin(), words.end());  // word 0 holds bits 0 to bitsPerWord - 1
    for (int bit = range.first; bit <= range.last; ++bit) {
        const std::size_t index = static_cast<std::size_t>(bit / bitsPerWord);
        if (index >= words.size()) return false;
        const int inWord = bit % bitsPerWord;
        // Each hexadecimal digit holds four bits, the last digit the lowest.
        const std::string& word = words[index];
        const std::size_t digitFromEnd = static_cast<std::size_t>(inWord / 4);
        if (digitFromEnd >= word.size()) continue;
        const char digit = word[word.size() - 1 - digitFromEnd];
        int value = 0;
        if (digit >= '0' && digit <= '9')
            value = digit - '0';
        else if (digit >= 'a' && digit <= 'f')
            value = digit - 'a' + 10;
        else if (digit >= 'A' && digit <= 'F')
            value = digit - 'A' + 10;
        if (value & (1 << (inWord % 4))) return true;
    }
    return false;
}

// One device of the list: its handlers and its key bitmap.
struct ListedDevice {
    std::vector<std::string> handlers;
    std::string keys;
};

std::vector<ListedDevice> ParseDeviceList(std::string_view list) {
    std::vector<ListedDevice> devices;
    bool inDevice = false;
    std::istringstream in{std::string(list)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            inDevice = false;
            continue;
        }
        if (!inDevice) {
            devices.emplace_back();
            inDevice = true;
        }
        constexpr std::string_view Handlers = "H: Handlers=";
        constexpr std::string_view Keys = "B: KEY=";
        if (line.rfind(Handlers, 0) == 0) {
            std::istringstream names(line.substr(Handlers.size()));
            for (std::string name; names >> name;) devices.back().handlers.push_back(name);
        } else if (line.rfind(Keys, 0) == 0) {
            devices.back().keys = line.substr(Keys.size());
        }
    }
    return devices;
}

// The kernel lists its own longs: a group of more than eight digits tells a
// 64-bit kernel also to a 32-bit program.
int KernelWordBits(std::string_view list) {
    std::size_t run = 0;
    for (const char c : list) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        run = hex ? run + 1 : 0;
        if (run > 8) return 64;
    }
    return static_cast<int>(sizeof(long) * 8);
}

}  // namespace

std::vector<std::string> MayBeGamePads(std::string_view deviceList, int bitsPerWord) {
    std::vector<std::string> nodes;
    for (const ListedDevice& device : ParseDeviceList(deviceList)) {
        const auto joystickHandler = std::any_of(device.handlers.begin(), device.handlers.end(),
                                                 [](const std::string& h) { return h.rfind("js", 0) == 0; });
        const auto padButtons = std::any_of(std::begin(PadButtonRanges), std::end(PadButtonRanges),
                                            [&](CodeRange r) { return AnyBitSet(device.keys, bitsPerWord, r); });
        if (!joystickHandler && !padButtons) continue;
        for (const std::string& handler : device.handlers)
            if (handler.rfind("event", 0) == 0) nodes.push_back(handler);
    }
    return nodes;
}

std::vector<std::string> ReadableGamePadNodes(const InputDevicePlaces& places) {
    std::ifstream file(places.deviceList);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    const std::string list = text.str();
    std::vector<std::string> readable;
    for (const std::string& node : MayBeGamePads(list, KernelWordBits(list))) {
        const std::string path = places.nodeFolder + "/" + node;
        if (::access(path.c_str(), R_OK) == 0) readable.push_back(path);
    }
    return readable;
}

InputDeviceWatch::InputDeviceWatch(std::string nodeFolder, std::function<void()> changed)
    : folder_(std::move(nodeFolder)), changed_(std::move(changed)) {
#ifdef __linux__
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
    WatchFolder();
#endif
}

InputDeviceWatch::~InputDeviceWatch() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void InputDeviceWatch::WatchFolder() {
#ifdef __linux__
    // Only the folder's own entries: reading a node (every key press and
    // mouse move reads one) is no change and wakes nobody.
    folderWatch_ = inotify_add_watch(fd_, folder_.c_str(),
                                     IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR);
    if (folderWatch_ >= 0) {
        if (parentWatch_ >= 0) inotify_rm_watch(fd_, parentWatch_);
        parentWatch_ = -1;
        return;
    }
    // No folder yet (a machine without input devices): wait for it in its parent.
    const std::size_t slash = folder_.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : folder_.substr(0, slash);
    if (parentWatch_ < 0) parentWatch_ = inotify_add_watch(fd_, parent.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
#endif
}

void InputDeviceWatch::Read() {
#ifdef __linux__
    const std::string folderName = folder_.substr(folder_.find_last_of('/') + 1);
    bool nodesChanged = false;
    bool folderCame = false;
    bool folderWent = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got <= 0) break;  // EAGAIN: everything read
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
            if (event->mask & IN_Q_OVERFLOW) {
                nodesChanged = true;  // too much at once to tell: look again
            } else if (event->wd == folderWatch_) {
                if (event->mask & IN_IGNORED)
                    folderWent = true;
                else if (name.rfind("event", 0) == 0)
                    nodesChanged = true;
            } else if (event->wd == parentWatch_ && name == folderName) {
                folderCame = true;
            }
        }
    }
    if (folderWent) {
        folderWatch_ = -1;
        WatchFolder();
    }
    if (folderCame && folderWatch_ < 0) {
        WatchFolder();
        nodesChanged = true;  // its first nodes may have come with it
    }
    if (nodesChanged && changed_) changed_();
#endif
}

}  // namespace kelmaro::platform
