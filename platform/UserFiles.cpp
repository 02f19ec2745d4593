#include "platform/UserFiles.h"

#include <algorithm>

namespace kelmaro::platform {

namespace {

constexpr char Separator = '/';
const std::string SettingsName = "Kelmaro.ini";
const std::string HighscoreName = "Highscores.dat";
const std::string GameFolderName = "kelmaro";

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == Separator; }

// base + "/" + below, without doubling the separator that base may end with.
std::string Join(std::string base, const std::string& below) {
    while (base.size() > 1 && base.back() == Separator) base.pop_back();
    if (base.back() != Separator) base += Separator;
    return base + below;
}

// The XDG folder from its variable, else from HOME; empty when neither is usable.
std::string BaseFolder(const std::string& xdgValue, const std::string& home, const std::string& belowHome) {
    if (IsAbsolute(xdgValue)) return xdgValue;
    if (IsAbsolute(home)) return Join(home, belowHome);
    return {};
}

}  // namespace

UserFilePlaces PlaceUserFiles(const std::string& appDir, bool appDirWritable, const UserEnvironment& env) {
    if (appDirWritable) return {appDir + SettingsName, appDir + HighscoreName, {}};

    UserFilePlaces places;
    auto place = [&](const std::string& base, const std::string& fileName) {
        if (base.empty()) return appDir + fileName;
        const std::string folder = Join(base, GameFolderName) + Separator;
        if (std::find(places.FoldersToCreate.begin(), places.FoldersToCreate.end(), folder) ==
            places.FoldersToCreate.end())
            places.FoldersToCreate.push_back(folder);
        return folder + fileName;
    };
    places.SettingsFile = place(BaseFolder(env.ConfigHome, env.Home, ".config"), SettingsName);
    places.HighscoreFile = place(BaseFolder(env.DataHome, env.Home, ".local/share"), HighscoreName);
    return places;
}

}  // namespace kelmaro::platform
