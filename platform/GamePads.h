#pragma once
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "platform/Clock.h"
#include "platform/InputDevices.h"
#include "platform/KeyRepeat.h"
#include "platform/PadMapping.h"
#include "platform/RuntimeLibrary.h"
#include "platform/Timer.h"

class QSocketNotifier;
union SDL_Event;

// Game pads as the game's keys: every pad that SDL's game controller API
// knows, plugged in before the game starts or at any time later, any number
// of them, each giving the design's key codes (PadMapping.h).
//
// What it costs:
// - At start-up nothing is loaded: Start looks at the kernel's list of input
//   devices (one text file) and watches the folder of their nodes through the
//   kernel's notices; SDL is loaded only once a device that may be a pad is
//   there, from the event loop after Start has returned.
// - With no pad connected nothing polls: the watch sleeps until a node comes,
//   goes or changes its rights, and then SDL is asked a few times within the
//   next seconds (the system may finish setting a new pad up a little later).
// - With a pad connected, pads are read only while the program is active:
//   when a pad's device node has news, at most once per frame of the display.
//   A pad without a node of its own (a virtual pad) is read once per frame
//   while in use (for 3 seconds after its last news, and while a direction
//   repeats), and every 100 ms otherwise, so that a first press after a rest
//   may act up to 100 ms late. A held direction wakes the program for its
//   repeats.
// - A pad that goes away is told of at once, active or not.
// Connecting or disconnecting shows nothing; a problem (no SDL, a pad that
// cannot be opened) is kept in Problems and written once to standard error.
namespace kelmaro::platform {

class PadLibrary;
struct PadFunctions;

struct PadProblem {
    enum class Kind {
        NoLibrary,  // SDL could not be loaded: no pads this run
        NoStart,    // SDL's game controllers did not start (tried again when devices change)
        NoOpen,     // a pad could not be opened
        NotAPad,    // a joystick that SDL knows no game pad layout for, left alone
    };
    Kind kind;
    Failure failure;  // as written to standard error
};

struct PadHandlers {
    // An action, as the key code the game's default key gives: the arrows,
    // Space, P or F1.
    std::function<void(std::uint16_t key)> key;
    // A pad went away; whatever it held is let go first.
    std::function<void()> disconnected;
    // Whether a game runs, paused or not (Start gives P then, F1 otherwise).
    std::function<bool()> gameRunning;
};

// Where pads are looked for and the SDL library to load; tests give their own.
struct PadPlaces {
    InputDevicePlaces devices;
    std::string sdlLibrary = SdlLibraryName;
};

class GamePads {
public:
    // Times of presses and repeats come from clock; repeatTimer wakes the
    // pads for a held direction's repeats (the program's is a TickTimer,
    // tests give simulated time). Both must outlive the pads.
    GamePads(Clock& clock, Timer& repeatTimer, PadHandlers handlers, PadPlaces places = {});
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Takes the first look and starts the watch; once, when the window has
    // been shown. Does nothing while switched off.
    void Start();
    // The "Use game pads" switch: off closes every pad, stops SDL's game
    // controllers (the library stays loaded) and the watch; on again looks
    // anew. On from the start.
    void SetEnabled(bool enabled);
    // Whether the program is the active one: pads are read only while it is;
    // what they did meanwhile is dropped, and a held direction is let go.
    void SetActive(bool active);

    int Connected() const { return static_cast<int>(pads_.size()); }
    const std::vector<PadProblem>& Problems() const { return problems_; }

    // Reads what the pads did since the last read. The program's own wake-ups
    // call it; so may tests.
    void ReadPads();
    // When a held direction repeats next (none while nothing repeats), and
    // giving that repeat once the clock has reached it: the repeat timer calls
    // Advance, and so may a driver in simulated time.
    std::optional<std::uint32_t> NextRepeat() const { return repeat_.NextRepeat(); }
    void Advance();
    // How long a pad waits between two reads at most when it has news: one
    // frame of the primary screen.
    static std::uint32_t ReadIntervalMs();
    // The repeat in use: the desktop's, asked when a pad opens and whenever
    // the program becomes active with a pad connected.
    const KeyRepeatTiming& RepeatTiming() const { return repeat_.Timing(); }

private:
    struct Pad;

    void StartWatching();
    void StopEverything();
    void DevicesChanged();
    void Settle();
    void LoadSdl();
    void Open(int deviceIndex);
    void Close(std::int32_t instance, bool tell);
    void Handle(const SDL_Event& event, bool actOnInput);
    void Button(Pad& pad, std::uint8_t sdlButton, bool down);
    void Stick(Pad& pad, std::uint8_t axis, std::int16_t value);
    void Give(std::uint16_t key);
    void NodeHasNews(Pad& pad);
    void PlanReading();
    void ArmRepeat();
    void NotAPad(int deviceIndex);
    void Report(PadProblem::Kind kind, const Failure& failure);

    Clock& clock_;
    PadHandlers handlers_;
    PadPlaces places_;
    bool started_ = false;
    bool enabled_ = true;
    bool active_ = false;
    bool reading_ = false;
    std::unique_ptr<PadLibrary> library_;
    const PadFunctions* sdl_ = nullptr;
    bool controllersUp_ = false;
    std::map<std::int32_t, std::unique_ptr<Pad>> pads_;  // by SDL's instance id
    KeyRepeat repeat_;
    std::unique_ptr<InputDeviceWatch> watch_;
    Timer& repeatTimer_;
    QTimer frameTimer_;   // reads pads that have no node of their own
    QTimer newsPause_;    // the rest of the frame after a node's news
    QTimer settleTimer_;  // the looks after a device change
    std::size_t settleStep_ = 0;
    std::uint32_t lastNews_ = 0;  // the last button or stick news of any pad
    std::vector<PadProblem> problems_;
    std::set<std::string> reported_;
};

}  // namespace kelmaro::platform
