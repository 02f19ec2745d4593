#pragma once
// Files and folders that refuse the game's writes (or its reads), on any
// runner. A player's read-only files carry chmod marks, so that is what a
// non-root runner uses.
// Root passes every mode check, so when the runner is root the case runs as
// an ordinary player instead: the scratch folder is handed to an unprivileged
// user (65534, "nobody") and the test process takes that user's identity as
// its effective ids until Restore. That needs no tool and no file system
// feature, only the right to change ids, which root has.
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace kelmaro::testing_support {

class ReadOnlyPlaces {
public:
    static constexpr uid_t PlayerId = 65534;

    ReadOnlyPlaces() = default;
    ReadOnlyPlaces(const ReadOnlyPlaces&) = delete;
    ReadOnlyPlaces& operator=(const ReadOnlyPlaces&) = delete;
    ~ReadOnlyPlaces() { Restore(); }

    // Makes path, a file or folder inside scratchFolder, read-only for this
    // process. "" when done, otherwise why this machine cannot.
    std::string MakeReadOnly(const std::string& path, const std::string& scratchFolder) {
        return Mark(path, scratchFolder, std::filesystem::is_directory(path) ? 0555 : 0444);
    }

    // Makes path, a file or folder inside scratchFolder, one this process can
    // neither read nor look into, as MakeReadOnly does.
    std::string MakeUnreadable(const std::string& path, const std::string& scratchFolder) {
        return Mark(path, scratchFolder, 0);
    }

    // The runner's own identity back, and write permission back to what was
    // marked, so that the scratch folder can be removed.
    void Restore() {
        if (asPlayer_) {
            (void)!::seteuid(0);
            (void)!::setegid(0);
            asPlayer_ = false;
        }
        for (const std::string& p : marked_) ::chmod(p.c_str(), std::filesystem::is_directory(p) ? 0755 : 0644);
        marked_.clear();
    }

private:
    std::string Mark(const std::string& path, const std::string& scratchFolder, mode_t mode) {
        if (::geteuid() == 0 && !asPlayer_) {
            if (const std::string why = BecomePlayer(scratchFolder); !why.empty()) return why;
        }
        if (::chmod(path.c_str(), mode) != 0) return "chmod " + path + ": " + std::strerror(errno);
        marked_.push_back(path);
        return "";
    }

    std::string BecomePlayer(const std::string& scratchFolder) {
        namespace fs = std::filesystem;
        std::error_code ec;
        // The build's Sound and Music, which a scratch game folder links,
        // may lie where the player cannot enter, such as root's home on a
        // fresh system: the player gets copies of their own.
        for (const char* shared : {"Sound", "Music"}) {
            const fs::path link = fs::path(scratchFolder) / shared;
            if (!fs::is_symlink(link, ec)) continue;
            const fs::path target = fs::read_symlink(link, ec);
            if (!ec) fs::remove(link, ec);
            if (!ec) fs::copy(target, link, fs::copy_options::recursive, ec);
            if (ec) return "cannot copy " + target.string() + " into " + scratchFolder + ": " + ec.message();
        }
        if (::lchown(scratchFolder.c_str(), PlayerId, PlayerId) != 0)
            return "cannot hand " + scratchFolder + " to user " + std::to_string(PlayerId);
        for (const auto& entry : fs::recursive_directory_iterator(scratchFolder, ec))
            if (::lchown(entry.path().c_str(), PlayerId, PlayerId) != 0)
                return "cannot hand " + entry.path().string() + " to user " + std::to_string(PlayerId);
        if (::setegid(PlayerId) != 0 || ::seteuid(PlayerId) != 0) {
            (void)!::setegid(0);
            return "root cannot take the identity of user " + std::to_string(PlayerId) + ": " + std::strerror(errno);
        }
        asPlayer_ = true;
        return "";
    }

    std::vector<std::string> marked_;
    bool asPlayer_ = false;
};

}  // namespace kelmaro::testing_support
