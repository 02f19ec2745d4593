#pragma once
// The program's main window and its controller for a benchmark, made as
// start-up makes them, in a game folder of its own so that the run leaves no
// settings behind. Its highscore table is out of any game's reach (no reset
// message, no name prompt) and the automatic pause is off (no player switches
// programs). The real clock and the real game timer drive it, and the game
// pads start once it shows, as in the program. Create it after the
// application object.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <optional>

#include "bench/BenchEnvironment.h"
#include "game/Chance.h"
#include "platform/Clock.h"
#include "platform/TickTimer.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/ScratchGameFolder.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/app/Startup.h"
#include "ui/window/MainForm.h"

namespace bench {

// FormType: the main window or a benchmark's own derivation of it. chance:
// the shapes dealt (the program's own when none is given). padPlaces: where
// the pads look (the system's places when none are given).
template <typename FormType = kelmaro::TMainForm>
class ScratchWindow {
public:
    explicit ScratchWindow(kelmaro::Chance* chance = nullptr,
                           const std::optional<kelmaro::platform::PadPlaces>& padPlaces = std::nullopt)
        : folder_(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"),
          context_(Prepare(folder_), kelmaro::FileSystemCheck(), shell_, activation_, clock_, gameTimer_, padTimer_,
                   chance ? *chance : ownChance_) {
        if (padPlaces) context_.PadPlaces = *padPlaces;
        auto form = std::make_unique<FormType>(context_.Options, context_.Game);
        form_ = form.get();
        program_ = kelmaro::StartUp(context_, std::move(form));
        QObject::connect(&check_, &QTimer::timeout, [this] {
            if (program_->Session().Running()) return;
            check_.stop();
            loop_.quit();
        });
        form_->show();
        program_->StartGamePads();
        QCoreApplication::processEvents();
    }

    FormType& Form() { return *form_; }
    kelmaro::MainController& Program() { return *program_; }
    // The settings the window's game plays with.
    kelmaro::TOptionsRec& Options() { return context_.Options; }
    kelmaro::GameContext& Context() { return context_; }

    // Runs the event loop, and so the game, until EndGame has ended it.
    void RunGame() {
        if (program_->Session().Running()) loop_.exec();
    }
    // Game > End; RunGame returns once the game's last step is over.
    void EndGame() {
        program_->MainMenuGameEndClick();
        check_.start(10);
    }

private:
    static kelmaro::GameFiles Prepare(const kelmaro::testing_support::ScratchGameFolder& folder) {
        WriteUnreachableHighscores(folder.AppDir());
        kelmaro::LoadEmbeddedResources();
        return kelmaro::testing_support::FilesInFolder(folder.AppDir());
    }

    kelmaro::testing_support::ScratchGameFolder folder_;
    kelmaro::platform::DesktopShell shell_;
    kelmaro::platform::DesktopActivation activation_;
    kelmaro::platform::RealClock clock_;
    kelmaro::platform::TickTimer gameTimer_;
    kelmaro::platform::TickTimer padTimer_;
    kelmaro::ClockSeededChance ownChance_;
    kelmaro::GameContext context_;
    std::unique_ptr<kelmaro::MainController> program_;
    FormType* form_ = nullptr;
    QEventLoop loop_;
    QTimer check_;
};

// The window's component of the design's name (ImgPlayfield, ImgNext).
template <typename Widget>
Widget& Component(QWidget& window, const char* name) {
    return *window.findChild<Widget*>(QLatin1String(name));
}

}  // namespace bench
