#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// A fresh game folder for one run of the program: a copy of the program file
// with the sound schemes beside it, as the build lays them out, and a
// highscore table that a short test game cannot reach, so that no name entry
// pops up over the playfield at a game over. Removed when it goes away.
namespace e2e {

class GameFolder {
public:
    GameFolder();

    QString Path() const { return dir_.path(); }
    QString ProgramFile() const;
    QString FilePath(const QString& name) const;
    // Writes a file of the folder (the settings, say); throws when it cannot.
    void WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// Writes a highscore file of ten entries that all have the given score and
// name (at most 20 characters).
void WriteHighscoreFile(const QString& path, int score, const char* name = "(e2e)");

// One entry of a highscore file.
struct HighscoreLine {
    const char* name;  // at most 20 characters, Windows-1252
    int score, lines, level;
};
// Writes a highscore file of these ten entries, best first.
void WriteHighscoreFile(const QString& path, const std::vector<HighscoreLine>& lines);

}  // namespace e2e
