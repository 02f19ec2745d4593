// Whatever lies in the game folder, the program starts, shows the designed
// message (or none), plays, ends with exit code 0, and what the player had
// in the folder is still there. One row per hostile file; each runs the real
// program in a game folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <random>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/InstalledGame.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray RandomBytes(int size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    return bytes;
}

const QByteArray PlayerSettings =
    "[MainForm]\r\nLeft=40\r\nTop=30\r\n[General]\r\nBlockScale=15\r\n"
    "[Sound]\r\nSoundScheme=Default\r\nSoundEnabled=1\r\n; the player's own note\r\n";

// What a row does to the folder before the start, and what it checks after the end.
struct Folder {
    QString path;
    QString configHome;  // the player's XDG_CONFIG_HOME
    QString File(const QString& name) const { return path + QLatin1Char('/') + name; }
    QString Wav(const QString& event) const { return File(QStringLiteral("Sound/Default/") + event + ".wav"); }
};

enum class Disk { HasRoom, Full };
// What the player does between start and exit: start a game and let one
// block show, or drop blocks until the game is over and enter a name.
enum class Play { OneBlock, ToTheNameEntry };

struct HostileCase {
    const char* name;
    // Lays out the folder; the paths put in readOnly are made read-only then.
    std::function<void(Folder&, std::vector<QString>& readOnly)> prepare;
    // A part of each box's text, in order; "{folder}" stands for the game
    // folder and "{config}" for the player's XDG_CONFIG_HOME.
    QStringList startMessages;
    QStringList exitMessages;
    std::function<void(const Folder&)> check;  // after the program has ended
    Disk disk = Disk::HasRoom;
    Play play = Play::OneBlock;
    QStringList playMessages = {};  // Play::ToTheNameEntry: after the name is entered
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

const QStringList SixSounds = {"Rotate", "Place", "Drop", "Zap", "Level", "Clear"};

QStringList Times(int n, const QString& text) {
    QStringList list;
    for (int i = 0; i < n; ++i) list << text;
    return list;
}

// The file must be byte for byte what it was before the start.
std::function<void(const Folder&)> Unchanged(const QString& name, QByteArray* before) {
    return
        [name, before](const Folder& f) { EXPECT_EQ(Read(f.File(name)), *before) << name.toStdString() << " changed"; };
}

QByteArray iniBefore, highscoresBefore;

std::vector<HostileCase> Rows() {
    return {
        {"IniIsAFolder",
         [](Folder& f, auto&) {
             QDir().mkpath(f.File("Kelmaro.ini"));
             Write(f.File("Kelmaro.ini/keep.txt"), "mine");
         },
         {},
         {"Unable to write to {folder}/Kelmaro.ini: Is a directory."},
         [](const Folder& f) {
             EXPECT_TRUE(QFileInfo(f.File("Kelmaro.ini")).isDir());
             EXPECT_EQ(Read(f.File("Kelmaro.ini/keep.txt")), "mine");
         }},
        {"IniIsBinaryGarbage",
         [](Folder& f, auto&) { Write(f.File("Kelmaro.ini"), iniBefore = RandomBytes(8192, 7)); },
         {},
         {},
         [](const Folder& f) {
             const QByteArray after = Read(f.File("Kelmaro.ini"));
             EXPECT_TRUE(after.startsWith(iniBefore)) << "the garbage the player had was not kept";
             EXPECT_TRUE(after.contains("[MainForm]"));
         }},
        {"IniHasTenMegabytesOfLines",
         [](Folder& f, auto&) {
             QByteArray lines = PlayerSettings + "[Extra]\r\n";
             for (int i = 0; lines.size() < 10 * 1024 * 1024; ++i)
                 lines += "Key" + QByteArray::number(i) + "=some value\r\n";
             Write(f.File("Kelmaro.ini"), iniBefore = lines);
         },
         {},
         {},
         [](const Folder& f) {
             const QByteArray after = Read(f.File("Kelmaro.ini"));
             EXPECT_GE(after.size(), iniBefore.size());
             EXPECT_TRUE(after.endsWith(iniBefore.right(200))) << "the last lines were lost";
         }},
        {"IniIsReadOnly",
         [](Folder& f, auto& readOnly) {
             Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings);
             readOnly.push_back(f.File("Kelmaro.ini"));
         },
         {},
         {"Unable to write to {folder}/Kelmaro.ini: Permission denied."},
         Unchanged("Kelmaro.ini", &iniBefore)},
        // A game folder that cannot be written keeps the player's files in
        // the player's own folders: the table there starts afresh, and the
        // settings in the game folder stay as they were.
        {"FolderIsReadOnly",
         [](Folder& f, auto& readOnly) {
             Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings);
             readOnly.push_back(f.path);
         },
         {QStringLiteral("Highscores.dat not found")},
         {},
         Unchanged("Kelmaro.ini", &iniBefore)},
        // ... and where the player's own folder cannot be made either (a
        // file stands where the config folder should be), the player is told
        // at start-up which folder and why, and again by the exit's write.
        {"PlayersConfigFolderCannotBeMade",
         [](Folder& f, auto& readOnly) {
             Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings);
             readOnly.push_back(f.path);
             QDir(f.configHome).removeRecursively();
             Write(f.configHome, "not a folder");
         },
         {"Unable to create the folder {config}/kelmaro: Not a directory.", "Highscores.dat not found"},
         {"Unable to write to {config}/kelmaro/Kelmaro.ini: Not a directory."},
         Unchanged("Kelmaro.ini", &iniBefore)},
        {"HighscoresIsAFolder",
         [](Folder& f, auto&) {
             QFile::remove(f.File("Highscores.dat"));
             QDir().mkpath(f.File("Highscores.dat"));
         },
         {"Highscores.dat cannot be read: Is a directory. The default highscores are used."},
         {},
         [](const Folder& f) { EXPECT_TRUE(QFileInfo(f.File("Highscores.dat")).isDir()); }},
        {"HighscoresIsEmpty",
         [](Folder& f, auto&) { Write(f.File("Highscores.dat"), highscoresBefore = QByteArray()); },
         {"Highscores.dat is damaged: only 0 of 10 entries could be read."},
         {},
         Unchanged("Highscores.dat", &highscoresBefore)},
        {"HighscoresIsShort",
         [](Folder& f, auto&) {
             Write(f.File("Highscores.dat"), highscoresBefore = Read(f.File("Highscores.dat")).left(100));
         },
         {"Highscores.dat is damaged: only 2 of 10 entries could be read."},
         {},
         Unchanged("Highscores.dat", &highscoresBefore)},
        {"HighscoresIsLonger",
         [](Folder& f, auto&) {
             Write(f.File("Highscores.dat"), highscoresBefore = Read(f.File("Highscores.dat")) + RandomBytes(100, 3));
         },
         {},
         {},
         Unchanged("Highscores.dat", &highscoresBefore)},
        {"HighscoresIsGarbage",
         [](Folder& f, auto&) { Write(f.File("Highscores.dat"), highscoresBefore = RandomBytes(480, 11)); },
         {},
         {},
         Unchanged("Highscores.dat", &highscoresBefore)},
        // Every game reaches this table, so the name entry tries to save it.
        {"HighscoresIsReadOnly",
         [](Folder& f, auto& readOnly) {
             WriteHighscoreFile(f.File("Highscores.dat"), 0);
             highscoresBefore = Read(f.File("Highscores.dat"));
             readOnly.push_back(f.File("Highscores.dat"));
         },
         {},
         {},
         Unchanged("Highscores.dat", &highscoresBefore),
         Disk::HasRoom,
         Play::ToTheNameEntry,
         {"Unable to write to {folder}/Highscores.dat: Permission denied."}},
        {"SoundIsAPlainFile",
         [](Folder& f, auto&) {
             QDir(f.File("Sound")).removeRecursively();
             Write(f.File("Sound"), "not a folder");
         },
         Times(6, "(File doesn't exist): Not a directory."),
         {},
         [](const Folder& f) { EXPECT_EQ(Read(f.File("Sound")), "not a folder"); }},
        {"SchemeHoldsFilesThatAreNotWav",
         [](Folder& f, auto&) {
             for (const QString& event : SixSounds) Write(f.Wav(event), "these are not the sounds you are looking for");
         },
         Times(6, ".wav: No playable WAV data: "),
         {},
         {}},
        {"EmptyWav", [](Folder& f, auto&) { Write(f.Wav("Zap"), ""); }, {"Zap.wav: File is empty."}, {}, {}},
        {"WavLargerThanSixteenMegabytes",
         [](Folder& f, auto&) {
             QFile file(f.Wav("Drop"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(17 * 1024 * 1024));
         },
         {"Drop.wav: File is larger than 16 MB."},
         {},
         {}},
        {"DiskFullDuringTheExitSave",
         [](Folder& f, auto&) { Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings); },
         {},
         {"Unable to write to {folder}/Kelmaro.ini: File too large."},
         [](const Folder& f) {
             EXPECT_EQ(Read(f.File("Kelmaro.ini")), iniBefore);
             EXPECT_TRUE(QDir(f.path).entryList({"*.tmp*"}, QDir::Files).isEmpty()) << "a temporary file was left";
         },
         Disk::Full},
    };
}

// Gives write permission back to what a row made read-only, so that the
// session can remove the folder.
struct Restore {
    std::vector<QString> readOnly;
    ~Restore() {
        for (const QString& p : readOnly) QFile::setPermissions(p, QFile::permissions(p) | QFile::WriteOwner);
    }
};

// Enters a name at the prompt and returns the texts of the message boxes that follow.
QStringList EnterAName(GameSession& game, xdotool::WindowId prompt) {
    xdotool::Run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(prompt),
                  QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Hostile")});
    xdotool::FocusAndPress(prompt, {QStringLiteral("Return")});
    QStringList texts;
    for (QString text; !(text = game.AnswerNextMessage(texts.isEmpty() ? 10s : 2s)).isEmpty();) texts << text;
    return texts;
}

void ExpectMessages(const QStringList& shown, const QStringList& expected, const Folder& folder, const char* when) {
    ASSERT_EQ(shown.size(), expected.size()) << when << ":\n" << shown.join("\n---\n").toStdString();
    for (int i = 0; i < shown.size(); ++i) {
        QString part = expected[i];
        part.replace(QStringLiteral("{folder}"), folder.path).replace(QStringLiteral("{config}"), folder.configHome);
        EXPECT_TRUE(shown[i].contains(part)) << when << ": " << shown[i].toStdString();
    }
}

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, StartsPlaysAndEndsWithoutLosingAnything) {
    const HostileCase& row = GetParam();
    GameSession game;
    // The player's own folders, used when the game folder cannot be written.
    PlayerFolders player;
    Launch launch{QString(), {}, player.Environment()};
    Restore restore;
    Folder folder{game.Folder().Path(), player.ConfigHome()};
    std::vector<QString> readOnly;
    row.prepare(folder, readOnly);
    if (!readOnly.empty()) {
        // Read-only as a player's files are: no write permission. Root
        // writes through that, so then the program runs as an ordinary
        // player who owns the game folder.
        launch = AsOrdinaryPlayer(player);
        HandToOrdinaryPlayer(folder.path);
        for (const QString& p : readOnly) {
            ASSERT_TRUE(QFile::setPermissions(p, QFile::permissions(p) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                           QFile::WriteGroup | QFile::WriteOther)));
            restore.readOnly.push_back(p);
        }
    }
    launch.fullDisk = row.disk == Disk::Full;

    const QStringList atStart = game.StartThroughMessages(launch);
    ExpectMessages(atStart, row.startMessages, folder, "at start");

    if (row.play == Play::OneBlock) {
        game.Press(QStringLiteral("F1"));
        EXPECT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(15), 15).empty(); }))
            << "no block fell after F1";
    } else {
        game.Press(QStringLiteral("F1"));
        const xdotool::WindowId prompt = game.DropBlocksUntil(QStringLiteral("You have a highscore!"));
        ASSERT_NE(prompt, 0u) << "no name prompt: the game did not reach the table";
        ExpectMessages(EnterAName(game, prompt), row.playMessages, folder, "after the name entry");
        EXPECT_TRUE(xdotool::FindVisibleWindows(QStringLiteral("Highscores")).isEmpty())
            << "the table was shown after a failed save";
    }

    const QStringList atExit = game.CloseThroughMessages();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    ExpectMessages(atExit, row.exitMessages, folder, "at exit");
    if (row.check) row.check(folder);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFiles, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
