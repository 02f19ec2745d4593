#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/FileReplace.h"
#include "settings/FileWriteError.h"
#include "settings/IniDocument.h"

namespace kelmaro {

// One key's new value, in the form the file holds it, for a write of several
// keys at once.
struct IniValue {
    std::string_view Section;
    std::string_view Key;
    std::string Text;
    // Set only where the key stands in the file already; never added.
    bool OnlyWhereItStands = false;

    static IniValue Integer(std::string_view section, std::string_view key, std::int32_t value) {
        return {section, key, std::to_string(value)};
    }
    static IniValue Bool(std::string_view section, std::string_view key, bool value) {
        return {section, key, value ? "1" : "0"};
    }
};

// Named integers, Booleans and texts in the sections of an INI file.
//
// Opening takes one snapshot of the file for the reads; a missing or
// unreadable file reads as empty, so every read gives its default. Each write
// is an update of its own, under the file's lock (FileUpdateLock): the file is
// read again, one key is changed and the whole file is replaced, after
// mayWrite has allowed it. So the keys another copy of the game wrote in the
// meantime stay, and of two writes of one key the last one wins. A refused
// write throws FileWriteError, which ends the handler that asked for it (the
// settings dialog's OK, the exit). WriteValues makes several keys one update:
// all of them reach the file or none does.
class IniFile {
public:
    // Longest text a read returns, as the settings have always been read.
    static constexpr std::size_t MaxTextLength = 2047;

    explicit IniFile(std::string path, const WritabilityCheck& mayWrite = FileSystemCheck());

    // A key present with an empty value gives the empty text, not the default.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // Read as an integer with default 1 or 0; any non-zero number is on.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Sets the values in their order and replaces the file once: the bytes
    // the writes one by one would leave. On failure the file stays as it was.
    void WriteValues(std::span<const IniValue> values);

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    const WritabilityCheck& mayWrite_;
    IniDocument snapshot_;
};

}  // namespace kelmaro
