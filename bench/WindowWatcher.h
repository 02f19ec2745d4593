#pragma once
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Watches the X display from outside, as one more client: it learns of every
// top-level window that any program creates and maps, and of the first
// drawing into it (the Damage extension), without touching the program
// watched. Without a window manager (Xvfb) a window is exposed the moment it
// is mapped.
class WindowWatcher {
public:
    using Clock = std::chrono::steady_clock;

    WindowWatcher();  // connects to $DISPLAY
    ~WindowWatcher();
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;

    // Empty when connected; otherwise what went wrong.
    const std::string& Problem() const { return problem_; }

    struct Shown {
        xcb_window_t window = 0;
        std::string title;
        Clock::time_point mapped;
        std::optional<Clock::time_point> firstFrame;  // the first drawing after the map
    };

    // Forgets every event so far: call right before starting a program.
    void Forget();
    // The first top-level window mapped since Forget, with the first frame
    // drawn into it if that comes within frameWait of the map; nothing when
    // no window is mapped before the deadline.
    std::optional<Shown> WaitForShownWindow(Clock::time_point deadline, std::chrono::milliseconds frameWait);
    // Asks the window to close, as a window manager's close button does.
    void RequestClose(xcb_window_t window);
    // The window's width and height; nothing when it cannot be asked.
    std::optional<std::pair<int, int>> Size(xcb_window_t window);
    // The pixels of a rectangle of the window, row by row, as 0xRRGGBB (a
    // screen of depth 24, as Xvfb's); empty when the window cannot be read.
    std::vector<std::uint32_t> Pixels(xcb_window_t window, int x, int y, int width, int height);

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEventBase_ = -1;  // -1: no Damage extension, no frame times
    std::string problem_;

    // The next event, or nullptr when none comes before the deadline (free() it).
    xcb_generic_event_t* NextEvent(Clock::time_point deadline);
    void WatchDrawing(xcb_window_t window);
    std::string Title(xcb_window_t window);
    xcb_atom_t Atom(const char* name);
};

}  // namespace bench
