// Where "Kelmaro.ini" and "Highscores.dat" go: beside a writable program,
// else in the player's XDG folders, with unusable environment values ignored.
#include "platform/UserFiles.h"

#include <gtest/gtest.h>

namespace kelmaro {
namespace {

struct PlaceCase {
    const char* name;
    platform::UserEnvironment env;
    std::string settingsFile;
    std::string highscoreFile;
    std::vector<std::string> folders;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

const std::string AppDir = "/usr/lib/kelmaro/";

class ReadOnlyProgramFolder : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReadOnlyProgramFolder, PutsTheFilesInThePlayersFolders) {
    const PlaceCase& c = GetParam();
    const platform::UserFilePlaces places = platform::PlaceUserFiles(AppDir, false, c.env);
    EXPECT_EQ(places.SettingsFile, c.settingsFile);
    EXPECT_EQ(places.HighscoreFile, c.highscoreFile);
    EXPECT_EQ(places.FoldersToCreate, c.folders);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ReadOnlyProgramFolder,
    ::testing::Values(
        PlaceCase{"HomeOnly",
                  {"/home/ann", "", ""},
                  "/home/ann/.config/kelmaro/Kelmaro.ini",
                  "/home/ann/.local/share/kelmaro/Highscores.dat",
                  {"/home/ann/.config/kelmaro/", "/home/ann/.local/share/kelmaro/"}},
        PlaceCase{"XdgFoldersWin",
                  {"/home/ann", "/cfg", "/data"},
                  "/cfg/kelmaro/Kelmaro.ini",
                  "/data/kelmaro/Highscores.dat",
                  {"/cfg/kelmaro/", "/data/kelmaro/"}},
        PlaceCase{"TrailingSeparatorsNotDoubled",
                  {"/home/ann/", "/cfg//", ""},
                  "/cfg/kelmaro/Kelmaro.ini",
                  "/home/ann/.local/share/kelmaro/Highscores.dat",
                  {"/cfg/kelmaro/", "/home/ann/.local/share/kelmaro/"}},
        PlaceCase{"RelativeXdgValuesIgnored",
                  {"/home/ann", "cfg", "./data"},
                  "/home/ann/.config/kelmaro/Kelmaro.ini",
                  "/home/ann/.local/share/kelmaro/Highscores.dat",
                  {"/home/ann/.config/kelmaro/", "/home/ann/.local/share/kelmaro/"}},
        PlaceCase{"OneFolderForBothIsListedOnce",
                  {"/home/ann", "/same", "/same/"},
                  "/same/kelmaro/Kelmaro.ini",
                  "/same/kelmaro/Highscores.dat",
                  {"/same/kelmaro/"}},
        PlaceCase{"RootAsXdgFolder", {"", "/", "/"}, "/kelmaro/Kelmaro.ini", "/kelmaro/Highscores.dat", {"/kelmaro/"}},
        PlaceCase{"NoUsableFolderStaysBesideTheProgram",
                  {"relative/home", "", "x"},
                  "/usr/lib/kelmaro/Kelmaro.ini",
                  "/usr/lib/kelmaro/Highscores.dat",
                  {}},
        PlaceCase{"OnlyDataHomeSet",
                  {"", "", "/data"},
                  "/usr/lib/kelmaro/Kelmaro.ini",
                  "/data/kelmaro/Highscores.dat",
                  {"/data/kelmaro/"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WritableProgramFolder, KeepsBothFilesBesideTheProgramWhateverTheEnvironment) {
    const platform::UserFilePlaces places =
        platform::PlaceUserFiles("/opt/games/kelmaro/", true, {"/home/ann", "/cfg", "/data"});
    EXPECT_EQ(places.SettingsFile, "/opt/games/kelmaro/Kelmaro.ini");
    EXPECT_EQ(places.HighscoreFile, "/opt/games/kelmaro/Highscores.dat");
    EXPECT_TRUE(places.FoldersToCreate.empty());
}

}  // namespace
}  // namespace kelmaro
