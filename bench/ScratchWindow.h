#pragma once
// The main window for a benchmark, in a game folder of its own so that the
// run leaves no settings behind. Its highscore table is out of any game's
// reach (no reset message, no name prompt) and the automatic pause is off (no
// player switches programs). Create it after the application object.
#include <QCoreApplication>

#include "bench/BenchEnvironment.h"
#include "platform/Application.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/ScratchGameFolder.h"
#include "ui/EmbeddedResources.h"
#include "ui/MainForm.h"

namespace bench {

class ScratchWindow {
public:
    ScratchWindow()
        : folder_(KELMARO_GAME_FOLDER, "[General]\r\nAutoPause=0\r\n"),
          context_(Prepare(folder_), kelmaro::FileSystemCheck(), shell_, activation_),
          form_(context_) {
        kelmaro::platform::RunHandler([this] { form_.FormCreate(); });
        form_.show();
        QCoreApplication::processEvents();
    }

    kelmaro::TMainForm& Form() { return form_; }

private:
    static kelmaro::GameFiles Prepare(const kelmaro::testing_support::ScratchGameFolder& folder) {
        WriteUnreachableHighscores(folder.AppDir());
        kelmaro::LoadEmbeddedResources();
        return kelmaro::testing_support::FilesInFolder(folder.AppDir());
    }

    kelmaro::testing_support::ScratchGameFolder folder_;
    kelmaro::platform::DesktopShell shell_;
    kelmaro::platform::DesktopActivation activation_;
    kelmaro::GameContext context_;
    kelmaro::TMainForm form_;
};

}  // namespace bench
