#include "platform/GamePads.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include "platform/DesktopKeyRepeat.h"
#include "platform/PadLibrary.h"
#include "platform/StandardError.h"

namespace kelmaro::platform {

namespace {

// After a device node comes, goes or changes its rights, SDL is asked again
// this long after the change: the system finishes setting a new pad up (its
// rights, its entry in the device database that SDL listens to) a little
// after the node appears.
constexpr std::array<int, 5> SettleAfterMs{0, 100, 300, 1000, 3000};

// A pad without a node of its own is read once per frame while it is in
// use, and after this long with no news and no repeat going only every
// IdleReadMs: each read wakes the program, and 60 wake-ups a second would
// cost more than the whole game.
constexpr std::uint32_t InUseForMs = 3000;
constexpr int IdleReadMs = 100;

// A repeat control per pad: its buttons by their number, the stick after them.
constexpr std::uint32_t StickControl = 7;
std::uint32_t ControlOf(std::int32_t instance, std::uint32_t control) {
    return static_cast<std::uint32_t>(instance) << 4 | control;
}

std::optional<PadButton> PadButtonFromSdl(std::uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    default: return std::nullopt;
    }
}

}  // namespace

struct GamePads::Pad {
    SDL_GameController* controller = nullptr;
    std::int32_t instance = -1;
    std::string name;
    int stickX = 0;
    int stickY = 0;
    StickDirection stick = StickDirection::None;
    // The pad's device node, opened a second time to learn when it has news;
    // SDL reads the news itself. -1 for a pad without one.
    int node = -1;
    std::unique_ptr<QSocketNotifier> news;

    ~Pad() {
        news.reset();
        if (node >= 0) ::close(node);
    }
};

GamePads::GamePads(Clock& clock, Timer& repeatTimer, PadHandlers handlers, PadPlaces places)
    : clock_(clock),
      handlers_(std::move(handlers)),
      places_(std::move(places)),
      library_(std::make_unique<PadLibrary>(places_.sdlLibrary)),
      repeatTimer_(repeatTimer) {
    repeatTimer_.OnTimeout([this] { Advance(); });
    frameTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frameTimer_, &QTimer::timeout, [this] { ReadPads(); });
    newsPause_.setSingleShot(true);
    QObject::connect(&newsPause_, &QTimer::timeout, [this] { PlanReading(); });
    settleTimer_.setSingleShot(true);
    QObject::connect(&settleTimer_, &QTimer::timeout, [this] { Settle(); });
}

GamePads::~GamePads() {
    StopEverything();
    repeatTimer_.OnTimeout({});
}

void GamePads::Start() {
    if (started_) return;
    started_ = true;
    if (enabled_) StartWatching();
}

void GamePads::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!started_) return;
    if (enabled)
        StartWatching();
    else
        StopEverything();
}

void GamePads::StartWatching() {
    watch_ = std::make_unique<InputDeviceWatch>(places_.devices.nodeFolder, [this] { DevicesChanged(); });
    // A pad plugged in before the start: loaded from the event loop, so that
    // the window is up first.
    if (!ReadableGamePadNodes(places_.devices).empty()) QTimer::singleShot(0, &settleTimer_, [this] { LoadSdl(); });
}

void GamePads::StopEverything() {
    watch_.reset();
    settleTimer_.stop();
    frameTimer_.stop();
    newsPause_.stop();
    repeat_.ReleaseAll();
    repeatTimer_.Stop();
    while (!pads_.empty()) Close(pads_.begin()->first, false);
    if (controllersUp_) {
        std::lock_guard subsystems(SdlSubsystemLock());
        sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        controllersUp_ = false;
    }
}

void GamePads::DevicesChanged() {
    settleStep_ = 0;
    Settle();
}

void GamePads::Settle() {
    if (!controllersUp_) {
        if (!ReadableGamePadNodes(places_.devices).empty()) LoadSdl();
    } else {
        ReadPads();
    }
    if (++settleStep_ < SettleAfterMs.size())
        settleTimer_.start(SettleAfterMs[settleStep_] - SettleAfterMs[settleStep_ - 1]);
}

void GamePads::LoadSdl() {
    if (controllersUp_ || !enabled_) return;
    const Result<const PadFunctions*> loaded = library_->Functions();
    if (!loaded) {
        //: On the terminal: the game pads cannot be used without SDL; the reason follows.
        Report(PadProblem::Kind::NoLibrary,
               Failure{KELMARO_TEXT("kelmaro::Failure", "Unable to use game pads"), loaded.Error().Said()});
        return;
    }
    sdl_ = *loaded;
    {
        std::lock_guard subsystems(SdlSubsystemLock());
        // As for the sound: SIGINT and SIGTERM must still end the game.
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Buttons by their place, not their label: the south button is A on
        // an Xbox pad and B on a Nintendo one, and it turns on both.
        sdl_->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            //: On the terminal: SDL (a library) could not start its support for game pads; SDL's reason follows.
            Report(
                PadProblem::Kind::NoStart,
                Failure{KELMARO_TEXT("kelmaro::Failure", "Unable to start SDL's game controllers"), sdl_->GetError()});
            return;
        }
    }
    controllersUp_ = true;
    for (int index = 0; index < sdl_->NumJoysticks(); ++index) {
        if (sdl_->IsGameController(index))
            Open(index);
        else
            NotAPad(index);
    }
    ReadPads();  // the notices of the pads just opened, and of the others
}

void GamePads::Open(int deviceIndex) {
    const std::int32_t instance = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || pads_.count(instance)) return;
    const char* listed = sdl_->JoystickNameForIndex(deviceIndex);
    const std::string name = listed ? listed : "without a name";
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (!controller) {
        //: Stands for the name of a game pad that gives none, in "Unable to open the game pad "%1"".
        const Words named = listed ? Words(name) : Words(KELMARO_TEXT("kelmaro::Failure", "without a name"));
        //: On the terminal: %1 is the pad's name as the pad gives it, such as Xbox 360 Controller. SDL's reason
        //: follows.
        Report(PadProblem::Kind::NoOpen,
               Failure{Words(KELMARO_TEXT("kelmaro::Failure", "Unable to open the game pad \"%1\""), {named}),
                       sdl_->GetError()});
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->instance = instance;
    pad->name = name;
    if (const char* path = sdl_->JoystickPath(sdl_->GameControllerGetJoystick(controller))) {
        pad->node = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (pad->node >= 0) {
            pad->news = std::make_unique<QSocketNotifier>(pad->node, QSocketNotifier::Read);
            pad->news->setEnabled(false);
            Pad* self = pad.get();
            QObject::connect(pad->news.get(), &QSocketNotifier::activated, [this, self] { NodeHasNews(*self); });
        }
    }
    if (pads_.empty()) repeat_.SetTiming(DesktopKeyRepeat());  // the first pad: ask the desktop
    pads_.emplace(instance, std::move(pad));
    PlanReading();
}

void GamePads::Close(std::int32_t instance, bool tell) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    for (std::uint32_t control = 0; control <= StickControl; ++control) repeat_.Release(ControlOf(instance, control));
    sdl_->GameControllerClose(found->second->controller);
    pads_.erase(found);
    ArmRepeat();
    PlanReading();
    if (tell && handlers_.disconnected) handlers_.disconnected();
}

void GamePads::ReadPads() {
    if (!controllersUp_ || reading_) return;
    reading_ = true;
    sdl_->GameControllerUpdate();
    // Nothing else in the program reads SDL's event queue: everything in it
    // is taken, the pads' notices are acted on and the rest is dropped.
    std::array<SDL_Event, 32> events;
    int count = 0;
    while (controllersUp_ && (count = sdl_->PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                                       SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < count && controllersUp_; ++i) Handle(events[static_cast<std::size_t>(i)], active_);
    }
    reading_ = false;
    PlanReading();
}

void GamePads::Handle(const SDL_Event& event, bool actOnInput) {
    if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP ||
        event.type == SDL_CONTROLLERAXISMOTION)
        lastNews_ = clock_.TickCount();
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
    case SDL_JOYDEVICEADDED:
        if (!sdl_->IsGameController(event.jdevice.which)) NotAPad(event.jdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which, true); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto pad = pads_.find(event.cbutton.which); actOnInput && pad != pads_.end())
            Button(*pad->second, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto pad = pads_.find(event.caxis.which); actOnInput && pad != pads_.end())
            Stick(*pad->second, event.caxis.axis, event.caxis.value);
        break;
    default: break;
    }
}

void GamePads::Button(Pad& pad, std::uint8_t sdlButton, bool down) {
    const std::optional<PadButton> button = PadButtonFromSdl(sdlButton);
    if (!button) return;
    const std::uint32_t control = ControlOf(pad.instance, static_cast<std::uint32_t>(*button));
    if (!down) {
        repeat_.Release(control);
        ArmRepeat();
        return;
    }
    const std::uint16_t key = KeyForButton(*button, handlers_.gameRunning && handlers_.gameRunning());
    repeat_.Press(control, key, RepeatsWhileHeld(*button), clock_.TickCount());
    ArmRepeat();
    Give(key);
}

void GamePads::Stick(Pad& pad, std::uint8_t axis, std::int16_t value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.stickX = value;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.stickY = value;
    else
        return;
    const StickDirection direction = StickDirectionFor(pad.stickX, pad.stickY, pad.stick);
    if (direction == pad.stick) return;
    pad.stick = direction;
    const std::uint32_t control = ControlOf(pad.instance, StickControl);
    repeat_.Release(control);
    const std::uint16_t key = KeyForStick(direction);
    if (key) repeat_.Press(control, key, true, clock_.TickCount());
    ArmRepeat();
    Give(key);
}

void GamePads::Give(std::uint16_t key) {
    if (key && handlers_.key) handlers_.key(key);
}

void GamePads::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (!active) {
        repeat_.ReleaseAll();
        for (auto& [instance, pad] : pads_) pad->stick = StickDirection::None;
        ArmRepeat();
    } else if (!pads_.empty()) {
        repeat_.SetTiming(DesktopKeyRepeat());
        // What the pads did while another program was active goes unheard.
        active_ = false;
        ReadPads();
        active_ = true;
    }
    PlanReading();
}

void GamePads::NodeHasNews(Pad& pad) {
    // Take the news off our copy of the node; SDL reads its own.
    std::array<char, 1024> drained;
    while (::read(pad.node, drained.data(), drained.size()) > 0) {}
    // The rest of the frame passes before the next read.
    for (auto& [instance, each] : pads_)
        if (each->news) each->news->setEnabled(false);
    newsPause_.start(static_cast<int>(ReadIntervalMs()));
    // Read once this notice is over: the read may close the pad, and with it
    // the notifier that is telling.
    QTimer::singleShot(0, &newsPause_, [this] { ReadPads(); });
}

std::uint32_t GamePads::ReadIntervalMs() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hertz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
    return static_cast<std::uint32_t>(std::ceil(1000.0 / hertz));
}

void GamePads::PlanReading() {
    const bool reading = controllersUp_ && active_ && !pads_.empty();
    bool everyPadHasNode = true;
    for (const auto& [instance, pad] : pads_) everyPadHasNode = everyPadHasNode && pad->news;
    const bool byFrame = reading && !everyPadHasNode;
    const bool byNews = reading && everyPadHasNode && !newsPause_.isActive();
    const bool inUse = repeat_.NextRepeat() || clock_.TickCount() - lastNews_ < InUseForMs;
    const int frame = static_cast<int>(ReadIntervalMs());
    const int interval = inUse ? frame : std::max(IdleReadMs, frame);
    if (!byFrame)
        frameTimer_.stop();
    else if (!frameTimer_.isActive() || frameTimer_.interval() != interval)
        frameTimer_.start(interval);
    for (auto& [instance, pad] : pads_)
        if (pad->news) pad->news->setEnabled(byNews);
}

void GamePads::Advance() {
    const std::uint16_t key = repeat_.Advance(clock_.TickCount());
    ArmRepeat();
    if (active_) Give(key);
}

void GamePads::ArmRepeat() {
    const std::optional<std::uint32_t> due = repeat_.NextRepeat();
    if (!due) {
        repeatTimer_.Stop();
        return;
    }
    const auto wait = static_cast<std::int32_t>(*due - clock_.TickCount());
    repeatTimer_.Start(wait > 0 ? static_cast<std::uint32_t>(wait) : 0);
}

void GamePads::NotAPad(int deviceIndex) {
    const char* name = sdl_->JoystickNameForIndex(deviceIndex);
    //: On the terminal: %1 is the device's name as it gives it. SDL is the library that reads game pads.
    Report(PadProblem::Kind::NotAPad,
           Failure{Words(KELMARO_TEXT("kelmaro::Failure",
                                      "The joystick \"%1\" has no game pad layout that SDL knows and is not used"),
                         {name ? name : ""}),
                   {}});
}

void GamePads::Report(PadProblem::Kind kind, const Failure& failure) {
    if (!reported_.insert(failure.Message()).second) return;
    problems_.push_back({kind, failure});
    WriteToStandardError(failure);
}

}  // namespace kelmaro::platform
