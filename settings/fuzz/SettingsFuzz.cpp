// Feeds arbitrary bytes to the settings reader as a settings file, looks up
// every key the game knows, then writes into a temporary copy and checks that
// the write changed the one key and nothing the other keys read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

namespace {

using kelmaro::IniDocument;

struct Probe {
    const char* section;
    const char* key;
};

constexpr Probe kProbes[] = {
    {"MainForm", "Left"},        {"MainForm", "Top"},        {"Controls", "BlockRotation"},
    {"General", "NextBlock"},    {"General", "AutoPause"},   {"General", "Countdown"},
    {"General", "Smooth"},       {"General", "BlockScale"},  {"Sound", "SoundEnabled"},
    {"Sound", "SoundRotate"},    {"Sound", "SoundPlace"},    {"Sound", "SoundDrop"},
    {"Sound", "SoundZap"},       {"Sound", "SoundLevel"},    {"Sound", "SoundClear"},
    {"Sound", "SoundScheme"},    {"Sound", "MusicEnabled"},  {"Sound", "MusicMute"},
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// One scratch file per run, in memory where the machine has /dev/shm, since
// every write is synced to disk.
std::string g_scratchFolder;

void RemoveScratch() {
    if (g_scratchFolder.empty()) return;
    ::unlink((g_scratchFolder + "/Kelmaro.ini").c_str());
    ::rmdir(g_scratchFolder.c_str());
}

const std::string& ScratchFile() {
    static const std::string path = [] {
        char inMemory[] = "/dev/shm/kelmaro-fuzz-XXXXXX";
        char onDisk[] = "/tmp/kelmaro-fuzz-XXXXXX";
        const char* folder = ::mkdtemp(inMemory);
        if (folder == nullptr) folder = ::mkdtemp(onDisk);
        if (folder == nullptr) std::abort();
        g_scratchFolder = folder;
        std::atexit(RemoveScratch);
        return g_scratchFolder + "/Kelmaro.ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size == 0) return 0;

    // Which key to change, and to what, comes from the first byte.
    const Probe& target = kProbes[data[0] % std::size(kProbes)];
    const std::string newValue = std::to_string(data[0]);

    IniDocument before(bytes);
    IniDocument after(bytes);
    after.Set(target.section, target.key, newValue);
    const auto written = after.Find(target.section, target.key);
    Check(written && *written == newValue, "written key reads back");
    for (const Probe& p : kProbes) {
        if (&p == &target) continue;
        Check(before.Find(p.section, p.key) == after.Find(p.section, p.key), "other keys unchanged");
    }
    IniDocument again(after.Bytes());
    again.Set(target.section, target.key, newValue);
    Check(again.Bytes() == after.Bytes(), "second identical write changes nothing");

    // The same through the file: start-up read, then the exit's writes.
    const std::string& path = ScratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    kelmaro::TOptionsRec options;
    const auto position = kelmaro::ReadStartupSettings(path, {1920, 1080, 400, 500}, options);
    kelmaro::WriteShutdownSettings(path, position, options);
    kelmaro::TOptionsRec reread;
    const auto repositioned = kelmaro::ReadStartupSettings(path, {1920, 1080, 400, 500}, reread);
    Check(repositioned.Left == position.Left && repositioned.Top == position.Top, "position survives");
    Check(reread.BlockScale == options.BlockScale, "block scale survives");
    Check(reread.SoundScheme == options.SoundScheme, "untouched text survives");
    return 0;
}
