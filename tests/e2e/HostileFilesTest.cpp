// Whatever lies in the game folder, the program starts, shows the designed
// message (or none), plays, ends with exit code 0, and what the player had
// in the folder is still there. One row per hostile file; each runs the real
// program in a game folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "tests/e2e/GameSession.h"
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

bool RunTool(const QString& program, const QStringList& args) { return QProcess::execute(program, args) == 0; }

const QByteArray PlayerSettings =
    "[MainForm]\r\nLeft=40\r\nTop=30\r\n[General]\r\nBlockScale=15\r\n"
    "[Sound]\r\nSoundScheme=Default\r\nSoundEnabled=1\r\n; the player's own note\r\n";

// What a row does to the folder before the start, and what it checks after the end.
struct Folder {
    QString path;
    QString File(const QString& name) const { return path + QLatin1Char('/') + name; }
    QString Wav(const QString& event) const { return File(QStringLiteral("Sound/Default/") + event + ".wav"); }
};

struct HostileCase {
    const char* name;
    std::function<void(Folder&, std::vector<QString>& immutable)> prepare;
    QStringList startMessages;  // a part of each box's text, in order
    QStringList exitMessages;
    std::function<void(const Folder&)> check;  // after the program has ended
    bool fullDisk = false;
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
    const QString unable = QStringLiteral("Unable to write to ");
    return {
        {"IniIsAFolder",
         [](Folder& f, auto&) {
             QDir().mkpath(f.File("Kelmaro.ini"));
             Write(f.File("Kelmaro.ini/keep.txt"), "mine");
         },
         {},
         {unable},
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
         [](Folder& f, auto& immutable) {
             Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings);
             immutable.push_back(f.File("Kelmaro.ini"));
         },
         {},
         {unable},
         Unchanged("Kelmaro.ini", &iniBefore)},
        // A game folder that cannot be written keeps the player's files in
        // the player's own folders: the table there starts afresh, and the
        // settings in the game folder stay as they were.
        {"FolderIsReadOnly",
         [](Folder& f, auto& immutable) {
             Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings);
             immutable.push_back(f.path);
         },
         {QStringLiteral("Highscores.dat not found")},
         {},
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
        {"HighscoresIsReadOnly",
         [](Folder& f, auto& immutable) {
             highscoresBefore = Read(f.File("Highscores.dat"));
             immutable.push_back(f.File("Highscores.dat"));
         },
         {},
         {},
         Unchanged("Highscores.dat", &highscoresBefore)},
        {"SoundIsAPlainFile",
         [](Folder& f, auto&) {
             QDir(f.File("Sound")).removeRecursively();
             Write(f.File("Sound"), "not a folder");
         },
         Times(6, "(File doesn't exist)"),
         {},
         [](const Folder& f) { EXPECT_EQ(Read(f.File("Sound")), "not a folder"); }},
        {"SchemeHoldsFilesThatAreNotWav",
         [](Folder& f, auto&) {
             for (const QString& event : SixSounds) Write(f.Wav(event), "these are not the sounds you are looking for");
         },
         Times(6, "Failed to load"),
         {},
         {}},
        {"EmptyWav", [](Folder& f, auto&) { Write(f.Wav("Zap"), ""); }, {"Zap.wav"}, {}, {}},
        {"WavLargerThanSixteenMegabytes",
         [](Folder& f, auto&) {
             QFile file(f.Wav("Drop"));
             file.open(QIODevice::ReadWrite);
             file.resize(17 * 1024 * 1024);
         },
         {"File is larger than 16 MB"},
         {},
         {}},
        {"DiskFullDuringTheExitSave",
         [](Folder& f, auto&) { Write(f.File("Kelmaro.ini"), iniBefore = PlayerSettings); },
         {},
         {unable},
         [](const Folder& f) {
             EXPECT_EQ(Read(f.File("Kelmaro.ini")), iniBefore);
             EXPECT_TRUE(QDir(f.path).entryList({"*.tmp*"}, QDir::Files).isEmpty()) << "a temporary file was left";
         },
         true},
    };
}

// Gives the folder back as it was made, before the session removes it:
// read-only marks off, the small file system unmounted.
struct Restore {
    std::vector<QString> immutable;
    QString bound, mountPoint;
    ~Restore() {
        for (const QString& p : immutable) RunTool("chattr", {"-i", p});
        if (!bound.isEmpty()) RunTool("umount", {"-l", bound});
        if (!mountPoint.isEmpty()) {
            RunTool("umount", {"-l", mountPoint});
            QDir().rmdir(mountPoint);
        }
    }
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {
protected:
    // Moves the game folder onto a small file system of its own and fills it
    // up; false when this machine does not allow mounting one.
    bool FillTheDisk(const QString& folder, QString& mountPoint_) {
        mountPoint_ = folder + "-full";
        QDir().mkpath(mountPoint_);
        const qint64 used = 512 * 1024 + [&] {
            qint64 sum = 0;
            for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
                it.next();
                sum += it.fileInfo().size() + 4096;
            }
            return sum;
        }();
        if (!RunTool("mount", {"-t", "tmpfs", "-o", "size=" + QString::number(used), "tmpfs", mountPoint_})) {
            QDir().rmdir(mountPoint_);
            mountPoint_.clear();
            return false;
        }
        // Same folder name inside, so the program's folder is the mounted one.
        if (!RunTool("cp", {"-a", folder + "/.", mountPoint_})) return false;
        QFile filler(mountPoint_ + "/filler");
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {}
        return true;
    }
};

TEST_P(HostileFiles, StartsPlaysAndEndsWithoutLosingAnything) {
    const HostileCase& row = GetParam();
    GameSession game;
    // The player's own folders, used when the game folder cannot be written.
    QTemporaryDir player;
    ASSERT_TRUE(player.isValid());
    game.SetEnvironment(QStringLiteral("XDG_CONFIG_HOME"), player.filePath(QStringLiteral("config")));
    game.SetEnvironment(QStringLiteral("XDG_DATA_HOME"), player.filePath(QStringLiteral("data")));
    Restore restore;
    Folder folder{game.Folder().Path()};
    std::vector<QString> immutable;
    row.prepare(folder, immutable);
    if (row.fullDisk) {
        // The session runs the program file of its folder: the full copy is
        // bound over that folder, so the program finds its files there.
        if (!FillTheDisk(folder.path, restore.mountPoint)) GTEST_SKIP() << "cannot mount a small tmpfs here";
        ASSERT_TRUE(RunTool("mount", {"--bind", restore.mountPoint, folder.path}));
        restore.bound = folder.path;
    }
    for (const QString& p : immutable) {
        if (!RunTool("chattr", {"+i", p})) GTEST_SKIP() << "cannot make " << p.toStdString() << " read-only here";
        restore.immutable.push_back(p);
    }

    const QStringList atStart = game.StartThroughMessages();
    ASSERT_EQ(atStart.size(), row.startMessages.size()) << atStart.join("\n---\n").toStdString();
    for (int i = 0; i < atStart.size(); ++i)
        EXPECT_TRUE(atStart[i].contains(row.startMessages[i])) << atStart[i].toStdString();

    game.Press(QStringLiteral("F1"));
    EXPECT_TRUE(WaitUntil([&] { return !FilledCells(game.GrabPlayfield(15), 15).empty(); }))
        << "no block fell after F1";

    const QStringList atExit = game.CloseThroughMessages();
    EXPECT_EQ(game.WaitForExit(), "exit code 0") << game.Output();
    ASSERT_EQ(atExit.size(), row.exitMessages.size()) << atExit.join("\n---\n").toStdString();
    for (int i = 0; i < atExit.size(); ++i) {
        EXPECT_TRUE(atExit[i].contains(row.exitMessages[i])) << atExit[i].toStdString();
        EXPECT_TRUE(atExit[i].contains(folder.path)) << "the message names no path: " << atExit[i].toStdString();
    }
    if (row.check) row.check(folder);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFiles, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
