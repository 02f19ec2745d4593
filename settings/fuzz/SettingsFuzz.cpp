// Feeds arbitrary bytes to the settings reader as a settings file, looks up
// every key the game knows, then writes into a temporary copy and checks that
// the write changed the one key and nothing the other keys read. Each input
// is also tried with all its line endings turned into CR+LF, LF and lone CR:
// the three must read alike, and a write must keep the file's one ending.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "tests/support/FuzzScratch.h"

namespace {

using kelmaro::IniDocument;

struct Probe {
    std::string_view section;
    std::string_view key;
};

// The window position, then every setting, in the order of the file.
const std::vector<Probe>& Probes() {
    static const std::vector<Probe> probes = [] {
        std::vector<Probe> all = {{"MainForm", "Left"}, {"MainForm", "Top"}};
        for (const kelmaro::SettingEntry& setting : kelmaro::SettingsTable)
            all.push_back({setting.Section, setting.Key});
        return all;
    }();
    return probes;
}

using fuzz::Check;

// One scratch file per run.
const std::string& ScratchFile() {
    static const std::string path = fuzz::ScratchFolder() + "Kelmaro.ini";
    return path;
}

// Every line ending (CR+LF, LF, lone CR) as LF, then as the given ending.
std::string WithEnding(std::string_view bytes, std::string_view ending) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            out += ending;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

bool HasEnding(std::string_view bytes) { return bytes.find_first_of("\r\n") != std::string_view::npos; }

bool AllEndingsAre(std::string_view bytes, std::string_view ending) { return WithEnding(bytes, ending) == bytes; }

// The bytes that differ lie inside one line's text (a replaced value), or
// bytes were only added: no line ending of the file was touched.
bool OnlyOneLineTextChanged(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    return removed.find_first_of("\r\n") == std::string_view::npos;
}

using Values = std::vector<std::optional<std::string>>;

Values ReadAll(const IniDocument& document) {
    Values values;
    for (const Probe& p : Probes()) values.push_back(document.Find(p.section, p.key));
    return values;
}

// One key changed in memory: it reads back, nothing else changes.
void CheckOneWrite(const std::string& bytes, const Probe& target, const std::string& newValue) {
    IniDocument before(bytes);
    IniDocument after(bytes);
    after.Set(target.section, target.key, newValue);
    const auto written = after.Find(target.section, target.key);
    Check(written && *written == newValue, "written key reads back");
    for (const Probe& p : Probes()) {
        if (&p == &target) continue;
        Check(before.Find(p.section, p.key) == after.Find(p.section, p.key), "other keys unchanged");
    }
    Check(OnlyOneLineTextChanged(bytes, after.Bytes()), "only one line's text replaced, or lines added");
    IniDocument again(after.Bytes());
    again.Set(target.section, target.key, newValue);
    Check(again.Bytes() == after.Bytes(), "second identical write changes nothing");
}

// The same through the file: start-up read, then the exit's writes.
void CheckStartupAndExit(const std::string& bytes) {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size == 0) return 0;

    // Which key to change, and to what, comes from the first byte.
    const Probe& target = Probes()[data[0] % Probes().size()];
    const std::string newValue = std::to_string(data[0]);

    CheckOneWrite(bytes, target, newValue);
    const Values asGiven = ReadAll(IniDocument(bytes));
    std::vector<std::string> forms{bytes};
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        const std::string uniform = WithEnding(bytes, ending);
        Check(ReadAll(IniDocument(uniform)) == asGiven, "every line ending reads alike");
        CheckOneWrite(uniform, target, newValue);
        if (HasEnding(uniform)) {
            IniDocument written(uniform);
            written.Set(target.section, target.key, newValue);
            Check(AllEndingsAre(written.Bytes(), ending), "a write keeps the file's one line ending");
        }
        forms.push_back(uniform);
    }
    // The file round trip syncs to disk on every write, so each input takes
    // it in one form only, chosen by its last byte.
    CheckStartupAndExit(forms[data[size - 1] % forms.size()]);
    return 0;
}
