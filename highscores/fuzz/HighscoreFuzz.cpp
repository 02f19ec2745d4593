// Feeds arbitrary bytes to the highscore reader as "Highscores.dat", saves
// what it read into a second file and checks that the save gives back the
// records read, byte for byte but for length bytes cut to their field.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "highscores/HighscoreFile.h"
#include "tests/support/FuzzScratch.h"

namespace {

using namespace kelmaro;

using fuzz::Check;
using fuzz::ScratchFolder;

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string path = ScratchFolder() + "Highscores.dat";
    const std::string saved = ScratchFolder() + "Saved.dat";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }

    THighscoreTable table;
    SetDefaultHighscores(table);
    const HighscoreLoad load = ReadHighscoreFile(path, table);
    const int complete = static_cast<int>(std::min<std::size_t>(size / HighscoreRecordSize, HighscoreCount));
    if (complete == HighscoreCount) {
        Check(load.Result == HighscoreLoad::Outcome::Loaded, "a file of ten records loads");
    } else {
        Check(load.Result == HighscoreLoad::Outcome::Damaged, "a short file is damaged");
        Check(load.EntriesRead == complete, "every complete record is read");
    }
    Check(ReadWhole(path) == input, "reading never changes the file");

    for (int i = 1; i <= HighscoreCount; ++i) {
        Check(table[i].Name.size() <= HighscoreNameCapacity, "a name stays within its field");
        Check(table[i].Time.size() <= HighscoreTimeCapacity, "a time stays within its field");
        if (i > complete) {
            const THighscoreEntry& e = table[i];
            Check(e.Name.empty() && e.Time.empty() && e.Score == 0 && e.Lines == 0 && e.Level == 0,
                  "records after a damaged one are empty");
        }
    }

    Check(static_cast<bool>(SaveHighscores(table, saved)), "the scratch folder takes the save");
    const std::string written = ReadWhole(saved);
    Check(written.size() == HighscoreRecordSize * HighscoreCount, "a save writes 480 bytes");
    for (int i = 0; i < complete; ++i) {
        std::string expected = input.substr(static_cast<std::size_t>(i) * HighscoreRecordSize, HighscoreRecordSize);
        expected[0] = static_cast<char>(std::min<unsigned char>(static_cast<unsigned char>(expected[0]), 20));
        expected[36] = static_cast<char>(std::min<unsigned char>(static_cast<unsigned char>(expected[36]), 8));
        Check(written.compare(static_cast<std::size_t>(i) * HighscoreRecordSize, HighscoreRecordSize, expected) == 0,
              "a record read is saved byte for byte");
    }

    THighscoreTable reread;
    Check(ReadHighscoreFile(saved, reread).Result == HighscoreLoad::Outcome::Loaded, "a saved file loads");
    for (int i = 1; i <= HighscoreCount; ++i) {
        Check(reread[i].Name == table[i].Name && reread[i].Score == table[i].Score &&
                  reread[i].Lines == table[i].Lines && reread[i].Level == table[i].Level &&
                  reread[i].Time == table[i].Time,
              "a saved table reads back the same");
    }
    return 0;
}
