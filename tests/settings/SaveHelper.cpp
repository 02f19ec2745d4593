// Another copy of the game, as far as its files go: the tests of two copies
// at once run two of these side by side, each doing what a copy of the game
// does with the highscore or settings file.
//
//   kelmaro_save_helper highscores <file> <name prefix> <score>...
//       enters one finished game per score, as fast as it can, each one as
//       the game enters a new highscore (entry n: name <prefix><n>, lines n,
//       level n % 10 + 1)
//   kelmaro_save_helper settings <file> <section> <key prefix> <count>
//       writes the keys <prefix>0 to <prefix><count - 1> with the values
//       v0, v1, ..., each as a write of its own, as the game writes its keys
//   kelmaro_save_helper hold <file>
//       takes the file's lock, prints "locked" and waits to be killed
//
// Each waits for one byte (or the end) on its standard input before it
// starts, so that a test can let several go at the same moment. Exit code 0
// when everything was saved, 1 with the reason on stderr otherwise.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "settings/FileLock.h"
#include "settings/IniFile.h"

namespace {

using namespace kelmaro;

// A save that fails ends the helper with the reason and exit code 1, which
// the test sees.
template <typename Outcome>
void Require(const Outcome& outcome) {
    if (outcome) return;
    std::fprintf(stderr, "%s\n", outcome.Error().Message().c_str());
    std::exit(1);
}

void WaitForTheStart() {
    char go = 0;
    while (::read(0, &go, 1) < 0) {}
}

void EnterHighscores(const std::string& path, const std::string& prefix, int count, char** scores) {
    THighscoreTable table;
    SetDefaultHighscores(table);
    ReadHighscoreFile(path, table);
    for (int n = 0; n < count; ++n) {
        const THighscoreRec game{prefix + std::to_string(n), std::atoi(scores[n]), n, n % 10 + 1, ""};
        Require(InsertHighscoreAndSave(table, game, path));
    }
}

void WriteSettings(const std::string& path, const std::string& section, const std::string& prefix, int count) {
    IniFile ini(path);
    for (int n = 0; n < count; ++n) ini.WriteString(section, prefix + std::to_string(n), "v" + std::to_string(n));
}

[[noreturn]] void HoldTheLock(const std::string& path) {
    const Result<FileUpdateLock> lock = FileUpdateLock::Take(path);
    Require(lock);
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;) ::pause();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: kelmaro_save_helper highscores <file> <name prefix> <score>...\n"
                 "       kelmaro_save_helper settings <file> <section> <key prefix> <count>\n"
                 "       kelmaro_save_helper hold <file>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    const std::string path = argv[2];
    WaitForTheStart();
    try {
        if (mode == "highscores" && argc >= 4) {
            EnterHighscores(path, argv[3], argc - 4, argv + 4);
        } else if (mode == "settings" && argc == 6) {
            WriteSettings(path, argv[3], argv[4], std::atoi(argv[5]));
        } else if (mode == "hold") {
            HoldTheLock(path);
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
