#pragma once
// A game folder of its own for a test or benchmark: a fresh temporary
// folder whose "Sound" and "Music" are the build's own (linked, not copied),
// with an optional "Kelmaro.ini". Removed with everything in it at the end.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kelmaro::testing_support {

class ScratchGameFolder {
public:
    // buildFolder: the build's game folder (where the program file lies).
    explicit ScratchGameFolder(const std::string& buildFolder, const std::string& settings = "") {
        namespace fs = std::filesystem;
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("kelmaro-scratch-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path_);
        for (const char* shared : {"Sound", "Music"})
            if (fs::exists(fs::path(buildFolder) / shared))
                fs::create_directory_symlink(fs::path(buildFolder) / shared, path_ / shared);
        if (!settings.empty()) std::ofstream(path_ / "Kelmaro.ini", std::ios::binary) << settings;
    }
    ~ScratchGameFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchGameFolder(const ScratchGameFolder&) = delete;
    ScratchGameFolder& operator=(const ScratchGameFolder&) = delete;

    // The folder with the separator at its end, as the game names folders.
    std::string AppDir() const { return path_.string() + "/"; }
    std::filesystem::path Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kelmaro::testing_support
