#include "ui/dialogs/HighscoreEntry.h"

#include <QCoreApplication>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/PlayersLanguage.h"
#include "ui/dialogs/HighscoreForm.h"

namespace kelmaro {
namespace {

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
        if (const Result<void> reset = ResetHighscores(table, path); !reset)
            platform::ShowFailure(reset.Error());
        else
            platform::MessageDlg(
                //: A message box at the first start: the file of the ten best games was not there, and a new
                //: one with the default entries has been made. Keep the file name Highscores.dat as it is.
                QCoreApplication::translate("kelmaro::HighscoreEntry",
                                            "Highscores.dat not found. Highscores have been reset."),
                platform::MsgDlgType::Information, platform::MsgDlgButtons::OK);
        break;
    case HighscoreLoad::Outcome::Damaged:
        // The file stays as it is until the next entry is saved.
        ShowError(
            //: An error box at start-up: the file of the ten best games is too short. %1 is the number of
            //: entries read (0 to 9), %2 the number the file holds (10). Keep the file name as it is.
            QCoreApplication::translate("kelmaro::HighscoreEntry",
                                        "Highscores.dat is damaged: only %1 of %2 entries could be read.")
                .arg(load.EntriesRead)
                .arg(HighscoreCount));
        break;
    case HighscoreLoad::Outcome::Unreadable:
        // Whatever is there is not ours to replace; the game goes on with
        // the default entries.
        SetDefaultHighscores(table);
        ShowError(
            //: An error box at start-up: %1 is the system's reason (Permission denied, Is a directory); the
            //: game then shows the default entries. Keep the file name as it is.
            QCoreApplication::translate("kelmaro::HighscoreEntry",
                                        "Highscores.dat cannot be read: %1. The default highscores are used.")
                .arg(platform::InPlayersLanguage(load.Reason)));
        break;
    }
}

void EnterHighscore(THighscoreTable& table, THighscoreRec& game, const std::string& path, QWidget* owner) {
    QString typed;
    // The field takes no more than the table keeps, so nothing typed is lost unseen.
    if (!platform::InputQuery(
            //: The title of the prompt for the player's name after a game that reached the highscores.
            QCoreApplication::translate("kelmaro::HighscoreEntry", "You have a highscore!"),
            //: Above the field for the name (at most 20 characters) in that prompt.
            QCoreApplication::translate("kelmaro::HighscoreEntry", "Enter your name:"), typed,
            static_cast<int>(HighscoreNameCapacity)))
        return;
    // One byte per character, so the first 20 bytes are the first 20 characters.
    game.Name = platform::ToCp1252(typed).substr(0, HighscoreNameCapacity);
    // Saved into the table as the file holds it now, which another copy of
    // the game may have changed; the dialog then shows that merged table.
    const Result<int> entry = InsertHighscoreAndSave(table, game, path);
    if (!entry) {
        platform::ShowFailure(entry.Error());
        return;
    }
    ShowHighscoreDialog(table, owner, *entry);
}

void ShowHighscoreDialog(const THighscoreTable& table, QWidget* owner, int newEntry) {
    THighscoreForm form(owner, table);
    if (newEntry != 0) form.HighlightEntry(newEntry);
    form.exec();
}

}  // namespace kelmaro
