#include "highscores/HighscoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

#include "highscores/HighscoreRecord.h"
#include "settings/FileLock.h"
#include "settings/FileReplace.h"

namespace kelmaro {
namespace {

constexpr std::size_t FileSize = HighscoreRecordSize * HighscoreCount;

HighscoreLoad Unreadable(Words reason) {
    return HighscoreLoad{HighscoreLoad::Outcome::Unreadable, 0, std::move(reason)};
}

// Reads up to size bytes; the count read, or -1 with errno set.
ssize_t ReadUpTo(int fd, std::uint8_t* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

HighscoreLoad ReadHighscoreFile(const std::string& path, THighscoreTable& table) {
    // Non-blocking, so that a pipe in the file's place cannot hold up the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return HighscoreLoad{HighscoreLoad::Outcome::Missing, 0, {}};
        return Unreadable(std::strerror(errno));
    }
    struct stat info{};
    const int statError = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (statError != 0) return Unreadable(std::strerror(statError));
        return Unreadable(S_ISDIR(info.st_mode) ? Words(std::strerror(EISDIR)) : Failure::NotARegularFile());
    }
    std::uint8_t bytes[FileSize];
    const ssize_t got = ReadUpTo(fd, bytes, FileSize);
    const int readError = errno;
    ::close(fd);
    if (got < 0) return Unreadable(std::strerror(readError));

    const int complete = static_cast<int>(static_cast<std::size_t>(got) / HighscoreRecordSize);
    for (int i = 1; i <= HighscoreCount; ++i) {
        if (i > complete) {
            table[i] = THighscoreEntry{};
            continue;
        }
        HighscoreRecordBytes record;
        std::memcpy(record.data(), bytes + (i - 1) * HighscoreRecordSize, HighscoreRecordSize);
        table[i] = DecodeHighscoreRecord(record);
    }
    if (complete < HighscoreCount) return HighscoreLoad{HighscoreLoad::Outcome::Damaged, complete, {}};
    return HighscoreLoad{};
}

Result<void> SaveHighscores(const THighscoreTable& table, const std::string& path) {
    std::string bytes;
    bytes.reserve(FileSize);
    for (const THighscoreEntry& entry : table) {
        const HighscoreRecordBytes record = EncodeHighscoreRecord(entry);
        bytes.append(record.begin(), record.end());
    }
    return ReplaceFileContent(path, bytes);
}

Result<int> InsertHighscoreAndSave(THighscoreTable& table, const THighscoreRec& game, const std::string& path) {
    const Result<FileUpdateLock> lock = FileUpdateLock::Take(path);
    if (!lock) {
        // No save can happen; the game still goes into the table in memory.
        if (InsertHighscore(table, game) == 0) return 0;
        return lock.Error();
    }
    THighscoreTable merged = table;
    ReadHighscoreFile(path, merged);  // Missing and Unreadable leave it as it was
    const int place = InsertHighscore(merged, game);
    table = merged;
    if (place == 0) return 0;
    if (const Result<void> saved = SaveHighscores(table, path); !saved) return saved.Error();
    return place;
}

Result<void> ResetHighscores(THighscoreTable& table, const std::string& path) {
    SetDefaultHighscores(table);
    return SaveHighscores(table, path);
}

}  // namespace kelmaro
