#include "settings/IniFile.h"

#include "settings/FileLock.h"
#include "settings/FileReplace.h"
#include "settings/IniInteger.h"

namespace kelmaro {
namespace {

// A line break inside a value would turn the rest of it into lines of their
// own; such bytes cannot be stored in one line, so they are left out.
std::string OneLine(std::string_view value) {
    std::string oneLine;
    oneLine.reserve(value.size());
    for (char c : value) {
        if (c != '\n' && c != '\r' && c != '\0') oneLine += c;
    }
    return oneLine;
}

}  // namespace

IniFile::IniFile(std::string path, const WritabilityCheck& mayWrite) : path_(std::move(path)), mayWrite_(mayWrite) {
    if (auto bytes = ReadFileIfPresent(path_)) snapshot_ = IniDocument(std::move(*bytes));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto value = snapshot_.Find(section, key);
    if (!value) return std::string(fallback.substr(0, MaxTextLength));
    if (value->size() > MaxTextLength) value->resize(MaxTextLength);
    return *value;
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
    return ParseIniInteger(ReadString(section, key, "")).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const IniValue one{section, key, std::string(value)};
    WriteValues({&one, 1});
}

void IniFile::WriteValues(std::span<const IniValue> values) {
    // Another copy of the game may write the file too: its keys must be
    // read before these are set, and nobody may write in between.
    const Result<FileUpdateLock> lock = FileUpdateLock::Take(path_);
    if (!lock) throw FileWriteError(lock.Error());
    auto bytes = ReadFileForUpdate(path_);
    if (!bytes) throw FileWriteError(bytes.Error());
    IniDocument document(*bytes ? std::move(**bytes) : std::string());
    for (const IniValue& value : values) {
        if (value.OnlyWhereItStands && !document.Find(value.Section, value.Key)) continue;
        document.Set(value.Section, value.Key, OneLine(value.Text));
    }
    if (const Result<void> replaced = ReplaceFileContent(path_, document.Bytes(), mayWrite_); !replaced)
        throw FileWriteError(replaced.Error());
    snapshot_ = std::move(document);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    const IniValue one = IniValue::Integer(section, key, value);
    WriteValues({&one, 1});
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    const IniValue one = IniValue::Bool(section, key, value);
    WriteValues({&one, 1});
}

}  // namespace kelmaro
