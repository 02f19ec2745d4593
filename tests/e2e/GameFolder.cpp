#include "tests/e2e/GameFolder.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace e2e {

namespace {

constexpr int RecordSize = 48;
constexpr int UnreachableScore = 1000000000;

void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

void CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) Fail("cannot create " + to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) Fail("cannot create " + target);
        } else if (!QFile::copy(source, target)) {
            Fail("cannot copy " + source);
        }
    }
}

void PutText(char* at, const char* text) {
    const auto length = static_cast<unsigned char>(std::strlen(text));
    at[0] = static_cast<char>(length);
    std::memcpy(at + 1, text, length);
}

void PutInt32(char* at, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

}  // namespace

GameFolder::GameFolder() : dir_(QDir::tempPath() + QStringLiteral("/kelmaro-e2e-XXXXXX")) {
    if (!dir_.isValid()) Fail("cannot create a temporary game folder: " + dir_.errorString());
    const QString program = QStringLiteral(KELMARO_PROGRAM);
    if (!QFile::copy(program, ProgramFile())) Fail("cannot copy the program " + program + " (is it built?)");
    QFile::setPermissions(ProgramFile(), QFileInfo(program).permissions());
    CopyFolder(QStringLiteral(KELMARO_SOUND_DIR), FilePath(QStringLiteral("Sound")));
    WriteHighscoreFile(FilePath(QStringLiteral("Highscores.dat")), UnreachableScore);
}

QString GameFolder::ProgramFile() const { return FilePath(QStringLiteral("kelmaro")); }

QString GameFolder::FilePath(const QString& name) const { return dir_.filePath(name); }

void GameFolder::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write " + file.fileName());
}

void WriteHighscoreFile(const QString& path, int score, const char* name) {
    std::vector<HighscoreLine> lines(10, HighscoreLine{name, score, 0, 1});
    WriteHighscoreFile(path, lines);
}

void WriteHighscoreFile(const QString& path, const std::vector<HighscoreLine>& lines) {
    // Ten 48-byte records: name (length byte + 20), 3 padding, score, lines,
    // level (32-bit little-endian), time (length byte + 8), 3 padding.
    if (lines.size() != 10) Fail(QStringLiteral("a highscore file holds ten entries"));
    QByteArray table(10 * RecordSize, '\0');
    for (int entry = 0; entry < 10; ++entry) {
        char* record = table.data() + entry * RecordSize;
        const HighscoreLine& line = lines[static_cast<std::size_t>(entry)];
        PutText(record, line.name);
        PutInt32(record + 24, line.score);
        PutInt32(record + 28, line.lines);
        PutInt32(record + 32, line.level);
        PutText(record + 36, "--:--:--");
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size()) Fail("cannot write " + path);
}

}  // namespace e2e
