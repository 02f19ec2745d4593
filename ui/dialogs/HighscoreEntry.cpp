#include "ui/dialogs/HighscoreEntry.h"

#include <exception>
#include <functional>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "ui/dialogs/HighscoreForm.h"

namespace kelmaro {
namespace {

// Saves the table; false after reporting a failure in an error box.
bool SaveOrReport(const std::function<void()>& save) {
    try {
        save();
        return true;
    } catch (const std::exception& e) {
        platform::ShowHandlerError(QString::fromUtf8(e.what()));
        return false;
    }
}

void ShowError(const QString& text) {
    platform::MessageDlg(text, platform::MsgDlgType::Error, platform::MsgDlgButtons::OK);
}

}  // namespace

void LoadHighscores(THighscoreTable& table, const std::string& path) {
    const HighscoreLoad load = ReadHighscoreFile(path, table);
    switch (load.Result) {
    case HighscoreLoad::Outcome::Loaded: break;
    case HighscoreLoad::Outcome::Missing:
        // The message only once the new file is there.
        if (SaveOrReport([&] { ResetHighscores(table, path); }))
            platform::MessageDlg(QStringLiteral("Highscores.dat not found. Highscores have been reset."),
                                 platform::MsgDlgType::Information, platform::MsgDlgButtons::OK);
        break;
    case HighscoreLoad::Outcome::Damaged:
        // The file stays as it is until the next entry is saved.
        ShowError(QStringLiteral("Highscores.dat is damaged: only %1 of %2 entries could be read.")
                      .arg(load.EntriesRead)
                      .arg(HighscoreCount));
        break;
    case HighscoreLoad::Outcome::Unreadable:
        // Whatever is there is not ours to replace; the game goes on with
        // the default entries.
        SetDefaultHighscores(table);
        ShowError(QStringLiteral("Highscores.dat cannot be read: %1. The default highscores are used.")
                      .arg(QString::fromUtf8(load.Reason.c_str())));
        break;
    }
}

void EnterHighscore(THighscoreTable& table, THighscoreRec& game, const std::string& path, QWidget* owner) {
    QString typed;
    // The field takes no more than the table keeps, so nothing typed is lost unseen.
    if (!platform::InputQuery(QStringLiteral("You have a highscore!"), QStringLiteral("Enter your name:"), typed,
                              static_cast<int>(HighscoreNameCapacity)))
        return;
    // One byte per character, so the first 20 bytes are the first 20 characters.
    game.Name = platform::ToCp1252(typed).substr(0, HighscoreNameCapacity);
    // Saved into the table as the file holds it now, which another copy of
    // the game may have changed; the dialog then shows that merged table.
    int entry = 0;
    if (!SaveOrReport([&] { entry = InsertHighscoreAndSave(table, game, path); })) return;
    ShowHighscoreDialog(table, owner, entry);
}

void ShowHighscoreDialog(const THighscoreTable& table, QWidget* owner, int newEntry) {
    THighscoreForm form(owner, table);
    if (newEntry != 0) form.HighlightEntry(newEntry);
    form.exec();
}

}  // namespace kelmaro
