#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// File services. Paths are native paths held as std::string (UTF-8 on Linux).
namespace kelmaro::platform {

// An error raised by a file operation; its text is shown to the player.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole file held in memory.
class MemoryStream {
public:
    // Replaces the content with the file's; throws FileError when the file
    // cannot be read.
    void LoadFromFile(const std::string& path);
    void Clear() { data_.clear(); }
    const std::uint8_t* Memory() const { return data_.empty() ? nullptr : data_.data(); }
    std::size_t Size() const { return data_.size(); }
    const std::vector<std::uint8_t>& Data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

// True for an existing file; false for a folder or nothing.
bool FileExists(const std::string& path);

// Entries of folder whose names match pattern ("*" and "?" wildcards),
// folders and plain files alike, without hidden entries (names starting with
// a dot, and entries the platform marks hidden), sorted by name.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern);

// A file of fixed-size records, read and written record by record.
class RecordFile {
public:
    explicit RecordFile(std::size_t recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens an existing file for reading and writing; false on failure.
    bool OpenExisting(const std::string& path);
    // Creates the file anew (empty), for reading and writing; false on failure.
    bool Create(const std::string& path);
    void Close();
    bool IsOpen() const;
    // Read or write the next record; throw FileError on failure (a short file too).
    void Read(std::uint8_t* record);
    void Write(const std::uint8_t* record);
    void Seek(std::size_t recordIndex);
    std::size_t RecordCount() const;

private:
    bool OpenWithMode(const std::string& path, const char* mode);

    std::size_t recordSize_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kelmaro::platform
