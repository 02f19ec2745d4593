#pragma once
// The main window for a benchmark, in a game folder of its own so that the
// run leaves no settings behind. Its highscore table is out of any game's
// reach (no reset message, no name prompt) and the automatic pause is off (no
// player switches programs). Create it after the application object.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "bench/BenchEnvironment.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/ScratchGameFolder.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/window/MainForm.h"

namespace bench {

// FormType: the main window or a benchmark's own derivation of it.
template <typename FormType = kelmaro::TMainForm>
class ScratchWindow {
public:
    ScratchWindow()
        : folder_(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"),
          context_(Prepare(folder_), kelmaro::FileSystemCheck(), shell_, activation_, clock_),
          form_(context_) {
        kelmaro::platform::RunHandler([this] { form_.FormCreate(); });
        QObject::connect(&check_, &QTimer::timeout, [this] {
            if (form_.Session().Running()) return;
            check_.stop();
            loop_.quit();
        });
        form_.show();
        QCoreApplication::processEvents();
    }

    FormType& Form() { return form_; }
    // The settings the window's game plays with.
    kelmaro::TOptionsRec& Options() { return context_.Options; }
    kelmaro::GameContext& Context() { return context_; }

    // Runs the event loop, and so the game, until EndGame has ended it.
    void RunGame() {
        if (form_.Session().Running()) loop_.exec();
    }
    // Game > End; RunGame returns once the game's last step is over.
    void EndGame() {
        form_.MainMenuGameEndClick();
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
    kelmaro::GameContext context_;
    FormType form_;
    QEventLoop loop_;
    QTimer check_;
};

}  // namespace bench
