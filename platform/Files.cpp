#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kelmaro::platform {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("unknown error");
}

// Matches name against a pattern of '*' (any run) and '?' (one character),
// ignoring ASCII letter case as the original file search did.
bool WildcardMatch(const std::string& name, const std::string& pattern) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// "*.*" and "name.*" also take names without an extension, as they always
// have for folder searches on the game's home platform.
bool PatternMatches(const std::string& name, const std::string& pattern) {
    if (WildcardMatch(name, pattern)) return true;
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos) {
        return WildcardMatch(name, pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

}  // namespace

void MemoryStream::LoadFromFile(const std::string& path) {
    // Read into a fresh buffer so that a failed load keeps the old content.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw FileError("Cannot open file \"" + path + "\": " + SystemReason(errno));

    std::vector<std::uint8_t> content;
    std::uint8_t chunk[64 * 1024];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.insert(content.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) throw FileError("Cannot read file \"" + path + "\": " + SystemReason(error));

    data_.swap(content);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return names;  // a missing folder lists nothing
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden, "." and ".."
        if (PatternMatches(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// --- RecordFile -------------------------------------------------------------

struct RecordFile::Impl {
    std::FILE* file = nullptr;
    std::string path;
    // A stdio stream opened for update must be repositioned between a read
    // and a write; remember which one came last.
    enum class LastOp { None, Read, Write } lastOp = LastOp::None;

    void SwitchTo(LastOp op) {
        if (lastOp != LastOp::None && lastOp != op) std::fseek(file, 0, SEEK_CUR);
        lastOp = op;
    }
};

RecordFile::RecordFile(std::size_t recordSize) : recordSize_(recordSize), impl_(std::make_unique<Impl>()) {}

RecordFile::~RecordFile() { Close(); }

bool RecordFile::OpenExisting(const std::string& path) { return OpenWithMode(path, "r+b"); }

bool RecordFile::Create(const std::string& path) { return OpenWithMode(path, "w+b"); }

bool RecordFile::OpenWithMode(const std::string& path, const char* mode) {
    Close();
    impl_->file = std::fopen(path.c_str(), mode);
    if (!impl_->file) return false;
    impl_->path = path;
    return true;
}

void RecordFile::Close() {
    if (impl_->file) std::fclose(impl_->file);
    impl_->file = nullptr;
    impl_->path.clear();
    impl_->lastOp = Impl::LastOp::None;
}

bool RecordFile::IsOpen() const { return impl_->file != nullptr; }

void RecordFile::Read(std::uint8_t* record) {
    if (!impl_->file) throw FileError("File not open");
    impl_->SwitchTo(Impl::LastOp::Read);
    errno = 0;
    const std::size_t got = std::fread(record, 1, recordSize_, impl_->file);
    if (got == recordSize_) return;
    if (std::ferror(impl_->file)) {
        std::clearerr(impl_->file);
        throw FileError("Cannot read from \"" + impl_->path + "\": " + SystemReason(errno));
    }
    std::clearerr(impl_->file);
    throw FileError("Read beyond end of file \"" + impl_->path + "\"");
}

void RecordFile::Write(const std::uint8_t* record) {
    if (!impl_->file) throw FileError("File not open");
    impl_->SwitchTo(Impl::LastOp::Write);
    errno = 0;
    // Flush each record so that a full disk is reported here, not lost at close.
    const bool written =
        std::fwrite(record, 1, recordSize_, impl_->file) == recordSize_ && std::fflush(impl_->file) == 0;
    if (!written) {
        const int error = errno;
        std::clearerr(impl_->file);
        throw FileError("Cannot write to \"" + impl_->path + "\": " + SystemReason(error));
    }
}

void RecordFile::Seek(std::size_t recordIndex) {
    if (!impl_->file) throw FileError("File not open");
    if (std::fseek(impl_->file, static_cast<long>(recordIndex * recordSize_), SEEK_SET) != 0)
        throw FileError("Cannot seek in \"" + impl_->path + "\": " + SystemReason(errno));
    impl_->lastOp = Impl::LastOp::None;
}

std::size_t RecordFile::RecordCount() const {
    if (!impl_->file || recordSize_ == 0) return 0;
    std::fflush(impl_->file);
    std::error_code ec;
    const auto bytes = fs::file_size(fs::path(impl_->path), ec);
    return ec ? 0 : static_cast<std::size_t>(bytes / recordSize_);
}

}  // namespace kelmaro::platform
