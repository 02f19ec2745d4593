// Start-up loading of the highscore table and the name entry after a game:
// what the player is told, what the file holds and when the dialog shows.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "highscores/HighscoreFile.h"
#include "highscores/HighscoreTable.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ReadOnlyPlaces.h"
#include "tests/ui/dialogs/HighscoreDialogs.h"
#include "ui/dialogs/HighscoreEntry.h"
#include "ui/dialogs/HighscoreForm.h"

namespace kelmaro {
namespace {

namespace fs = std::filesystem;
using Message = RecordedDialogs::Message;
using platform::MsgDlgType;

// The one message box expected.
std::vector<Message> Says(const QString& text, MsgDlgType type) { return {Message{text, type}}; }

class HighscoreEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaro-hs-ui-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        appDir_ = std::string(pattern) + "/";
        path_ = appDir_ + "Highscores.dat";
        SetDefaultHighscores(table_);
    }

    void TearDown() override {
        readOnly_.Restore();
        std::error_code ec;
        fs::remove_all(appDir_, ec);
    }

    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

    // A saved table whose entry 1 is named first.
    std::string SavedTable(const std::string& first) {
        THighscoreTable table;
        SetDefaultHighscores(table);
        InsertHighscore(table, THighscoreRec{first, 5000, 40, 3, ""});
        EXPECT_TRUE(SaveHighscores(table, path_));
        return ReadFile();
    }

    // "" when p now refuses writes, otherwise why it cannot here.
    std::string MakeReadOnly(const std::string& p) { return readOnly_.MakeReadOnly(p, appDir_); }

    // What the player is told when the file cannot be written, and why.
    QString WriteError(const std::string& reason) const {
        return QString::fromStdString("Unable to write to " + path_ + ": " + reason + ".");
    }

    std::string appDir_;
    std::string path_;
    THighscoreTable table_;
    testing_support::ReadOnlyPlaces readOnly_;
    RecordedDialogs dialogs_;
    QWidget owner_;
};

// --- Start-up ---------------------------------------------------------------

TEST_F(HighscoreEntryTest, WithoutAFileTheResetIsSavedBeforeThePlayerIsTold) {
    table_[1].Name = "stale";
    std::uintmax_t sizeWhenTold = 0;
    dialogs_.OnMessage([&] { sizeWhenTold = fs::exists(path_) ? fs::file_size(path_) : 0; });

    LoadHighscores(table_, path_);

    EXPECT_EQ(dialogs_.messages,
              Says("Highscores.dat not found. Highscores have been reset.", MsgDlgType::Information));
    EXPECT_EQ(sizeWhenTold, 480u);
    EXPECT_EQ(table_[1].Name, "(Drelm Development)");
    EXPECT_EQ(table_[10].Score, 100);
}

TEST_F(HighscoreEntryTest, AGoodFileLoadsWithoutAWord) {
    const std::string bytes = SavedTable("Mine");
    LoadHighscores(table_, path_);
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(table_[1].Name, "Mine");
    EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(HighscoreEntryTest, AResetThatCannotBeSavedReportsTheErrorInsteadOfTheResetMessage) {
    if (const std::string why = MakeReadOnly(appDir_); !why.empty()) KELMARO_CANNOT_RUN(why);
    table_[1].Name = "stale";
    LoadHighscores(table_, path_);
    EXPECT_EQ(dialogs_.messages, Says(WriteError("Permission denied"), MsgDlgType::Error));
    EXPECT_EQ(table_[1].Name, "(Drelm Development)") << "the defaults stand in memory";
}

TEST_F(HighscoreEntryTest, ADamagedFileIsReportedKeptAndReplacedByTheNextEntry) {
    const std::string damaged = SavedTable("Mine").substr(0, 130);
    WriteFile(damaged);

    LoadHighscores(table_, path_);
    EXPECT_EQ(dialogs_.messages,
              Says("Highscores.dat is damaged: only 2 of 10 entries could be read.", MsgDlgType::Error));
    EXPECT_EQ(table_[1].Name, "Mine");
    EXPECT_EQ(table_[3].Name, "");
    EXPECT_EQ(ReadFile(), damaged);

    dialogs_.AnswerInput(true, "Next");
    THighscoreRec game{"", 10, 1, 1, ""};
    EnterHighscore(table_, game, path_, &owner_);
    EXPECT_EQ(ReadFile().size(), 480u);
    EXPECT_EQ(table_[3].Name, "Next");
}

TEST_F(HighscoreEntryTest, AFolderInTheFilesPlaceIsReportedAndLeftAlone) {
    fs::create_directories(path_ + "/inside");
    table_[1].Name = "stale";
    LoadHighscores(table_, path_);
    EXPECT_EQ(dialogs_.messages, Says("Highscores.dat cannot be read: Is a directory. The default highscores are used.",
                                      MsgDlgType::Error));
    EXPECT_EQ(table_[1].Name, "(Drelm Development)");
    EXPECT_TRUE(fs::is_directory(path_ + "/inside"));
}

// --- Name entry ---------------------------------------------------------------

TEST_F(HighscoreEntryTest, ANewEntryIsAskedForSavedAndShownInItsRow) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    dialogs_.AnswerInput(true, "Ann");
    THighscoreRec game{"", 650, 30, 2, ""};

    EnterHighscore(table_, game, path_, &owner_);

    ASSERT_EQ(dialogs_.prompts.size(), 1u);
    EXPECT_EQ(dialogs_.prompts[0].caption, "You have a highscore!");
    EXPECT_EQ(dialogs_.prompts[0].prompt, "Enter your name:");
    EXPECT_EQ(dialogs_.prompts[0].initialText, "");
    EXPECT_EQ(dialogs_.prompts[0].maxLength, 20) << "the field takes as many characters as the table keeps";
    EXPECT_EQ(game.Name, "Ann");
    EXPECT_TRUE(dialogs_.messages.empty());

    ASSERT_EQ(dialogs_.dialogsShown.size(), 1u);
    const QStringList rows = dialogs_.dialogsShown[0];
    EXPECT_EQ(rows[0], "Name|Score|Lines|Level");
    EXPECT_EQ(rows[4], Row("(Drelm Development)", 700, 0, 1));
    EXPECT_EQ(rows[5], Row("Ann", 650, 30, 2));
    EXPECT_EQ(rows[6], Row("(Drelm Development)", 600, 0, 1));
    EXPECT_EQ(rows[10], Row("(Drelm Development)", 200, 0, 1)) << "the former tenth entry is gone";
    EXPECT_EQ(dialogs_.highlightedRows[0], QList<int>{5}) << "the new entry's row is highlighted";
    EXPECT_TRUE(owner_.findChildren<THighscoreForm*>().isEmpty()) << "the dialog is destroyed when closed";

    // Opened from the menu, the table highlights nothing.
    ShowHighscoreDialog(table_, &owner_);
    ASSERT_EQ(dialogs_.dialogsShown.size(), 2u);
    EXPECT_EQ(dialogs_.dialogsShown[1], rows);
    EXPECT_TRUE(dialogs_.highlightedRows[1].isEmpty());

    THighscoreTable onDisk;
    ASSERT_EQ(ReadHighscoreFile(path_, onDisk).Result, HighscoreLoad::Outcome::Loaded);
    EXPECT_EQ(onDisk[5].Name, "Ann");
    EXPECT_EQ(onDisk[5].Time, "XX:XX:XX");
    EXPECT_EQ(onDisk[10].Score, 200);
}

// Another copy of the game saved an entry after this one read the file:
// the new entry goes into the table the file holds, and that is shown.
TEST_F(HighscoreEntryTest, AnEntryJoinsTheOneAnotherCopySavedMeanwhileAndTheDialogShowsBoth) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    LoadHighscores(table_, path_);
    SavedTable("Other copy");
    dialogs_.AnswerInput(true, "Ann");
    THighscoreRec game{"", 650, 30, 2, ""};

    EnterHighscore(table_, game, path_, &owner_);

    ASSERT_EQ(dialogs_.dialogsShown.size(), 1u);
    const QStringList& rows = dialogs_.dialogsShown[0];
    EXPECT_EQ(rows[1], Row("Other copy", 5000, 40, 3));
    EXPECT_EQ(rows[6], Row("Ann", 650, 30, 2));
    EXPECT_EQ(rows[10], Row("(Drelm Development)", 300, 0, 1));
    THighscoreTable onDisk;
    ASSERT_EQ(ReadHighscoreFile(path_, onDisk).Result, HighscoreLoad::Outcome::Loaded);
    EXPECT_EQ(onDisk[1].Name, "Other copy");
    EXPECT_EQ(onDisk[6].Name, "Ann");
}

struct NameCase {
    const char* label;
    QString typed;
    std::string stored;  // Windows-1252 bytes
    QString shown;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class HighscoreNames : public HighscoreEntryTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HighscoreNames, TheNameIsKeptAsTypedUpToTwentyCharactersInTheTableTheFileAndTheDialog) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    dialogs_.AnswerInput(true, GetParam().typed);
    THighscoreRec game{"Previous", 5000, 1, 1, ""};

    EnterHighscore(table_, game, path_, &owner_);

    EXPECT_EQ(game.Name, GetParam().stored);
    THighscoreTable onDisk;
    ReadHighscoreFile(path_, onDisk);
    EXPECT_EQ(onDisk[1].Name, GetParam().stored);
    ASSERT_EQ(dialogs_.dialogsShown.size(), 1u);
    EXPECT_EQ(dialogs_.dialogsShown[0][1], Row(GetParam().shown, 5000, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighscoreNames,
    ::testing::Values(
        NameCase{"ThirtyCharacters", "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        NameCase{"Empty", "", "", ""}, NameCase{"SpacesAreNotTrimmed", "  Ann  ", "  Ann  ", "  Ann  "},
        NameCase{"Windows1252Letters", QString::fromUtf8("Zoë €"), "Zo\xEB \x80", QString::fromUtf8("Zoë €")},
        NameCase{"OtherCharactersBecomeQuestionMarks", QString::fromUtf8("日本"), "??", "??"},
        // A character beyond 16 bits is one character, so 19 letters and it make twenty.
        NameCase{"AWideCharacterIsOneOfTheTwenty", QString::fromUtf8("abcdefghijklmnopqrs😀tail"),
                 "abcdefghijklmnopqrs?", "abcdefghijklmnopqrs?"}),
    [](const auto& info) { return std::string(info.param.label); });

// Typed into the prompt itself: the field refuses the letters Windows-1252
// cannot hold, so what the player sees is what the table keeps.
TEST_F(HighscoreEntryTest, ANameTypedIntoThePromptKeepsExactlyWhatTheFieldShows) {
    ASSERT_TRUE(ResetHighscores(table_, path_));
    dialogs_.TypeIntoPrompt(QString::fromUtf8("Zoë Ångström Łukasz"));
    THighscoreRec game{"", 5000, 1, 1, ""};

    EnterHighscore(table_, game, path_, &owner_);

    EXPECT_EQ(game.Name, "Zo\xEB \xC5ngstr\xF6m ukasz");
    THighscoreTable onDisk;
    ReadHighscoreFile(path_, onDisk);
    EXPECT_EQ(onDisk[1].Name, game.Name);
    ASSERT_EQ(dialogs_.dialogsShown.size(), 1u);
    EXPECT_EQ(dialogs_.dialogsShown[0][1], Row(QString::fromUtf8("Zoë Ångström ukasz"), 5000, 1, 1));
}

TEST_F(HighscoreEntryTest, CancelChangesNothingAndShowsNothing) {
    const std::string bytes = SavedTable("Mine");
    LoadHighscores(table_, path_);
    dialogs_.AnswerInput(false, "Ignored");
    THighscoreRec game{"Previous", 9000, 1, 1, ""};

    EnterHighscore(table_, game, path_, &owner_);

    EXPECT_EQ(dialogs_.prompts.size(), 1u);
    EXPECT_EQ(game.Name, "Previous");
    EXPECT_EQ(table_[1].Name, "Mine");
    EXPECT_EQ(ReadFile(), bytes);
    EXPECT_TRUE(dialogs_.dialogsShown.empty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

class HighscoreRefusedSave : public HighscoreEntryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HighscoreRefusedSave, TheErrorIsShownTheFileStaysAndTheDialogIsNotShown) {
    const std::string bytes = SavedTable("Mine");
    LoadHighscores(table_, path_);
    const bool folder = GetParam();
    if (const std::string why = MakeReadOnly(folder ? appDir_ : path_); !why.empty()) KELMARO_CANNOT_RUN(why);
    dialogs_.AnswerInput(true, "New");
    THighscoreRec game{"", 9000, 1, 1, ""};

    EnterHighscore(table_, game, path_, &owner_);

    EXPECT_EQ(dialogs_.messages, Says(WriteError("Permission denied"), MsgDlgType::Error));
    EXPECT_TRUE(dialogs_.dialogsShown.empty());
    EXPECT_EQ(ReadFile(), bytes);
    for (const auto& entry : fs::directory_iterator(appDir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Highscores.dat" || name == "Highscores.dat.lock") << "left behind: " << name;
    }
    // The table keeps the entry; the dialog opened from the menu shows it.
    EXPECT_EQ(table_[1].Name, "New");
    ShowHighscoreDialog(table_, &owner_);
    ASSERT_EQ(dialogs_.dialogsShown.size(), 1u);
    EXPECT_EQ(dialogs_.dialogsShown[0][1], Row("New", 9000, 1, 1));
    EXPECT_EQ(dialogs_.dialogsShown[0][2], Row("Mine", 5000, 40, 3));
}

INSTANTIATE_TEST_SUITE_P(ReadOnly, HighscoreRefusedSave, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Folder" : "File"; });

// The disk fills up during the save (in a child process with a file size
// limit of 0): the player is told so in the system's words.
TEST_F(HighscoreEntryTest, ASaveOnAFullDiskIsShownWithItsReasonAndTheFileStays) {
    const std::string bytes = SavedTable("Mine");
    LoadHighscores(table_, path_);
    dialogs_.AnswerInput(true, "New");
    const std::string shown = testing_support::RunOnAFullDisk([&] {
        THighscoreRec game{"", 9000, 1, 1, ""};
        EnterHighscore(table_, game, path_, &owner_);
        std::string texts;
        for (const Message& m : dialogs_.messages) texts += m.text.toStdString();
        return texts + (dialogs_.dialogsShown.empty() ? "" : " and the table was shown");
    });
    EXPECT_EQ(QString::fromStdString(shown), WriteError("File too large"));
    EXPECT_EQ(ReadFile(), bytes);
}

}  // namespace
}  // namespace kelmaro
