// The main window and the dialogs in every language of the game: each text a
// player reads is translated (product names and credits aside), fits where it
// is drawn, leaves the design's boxes as they are in English, and no access
// key repeats in one menu or on one page; Qt's own texts (the key names) come
// from Qt's translations. The messages are translated too, with the paths in
// them as they are. What the dialogs write into the game's files is the same
// in every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/GameState.h"
#include "highscores/HighscoreTable.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "settings/FileReplace.h"
#include "settings/Options.h"
#include "settings/SettingsFile.h"
#include "sound/Sounds.h"
#include "tests/support/CannotRun.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/GameLanguage.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScratchGameFolder.h"
#include "tests/support/WidgetsByName.h"
#include "tests/ui/dialogs/HighscoreDialogs.h"
#include "tests/ui/dialogs/IdleOptionsHost.h"
#include "tests/ui/window/MainFormFixture.h"
#include "ui/app/EmbeddedResources.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/HighscoreEntry.h"
#include "ui/dialogs/HighscoreForm.h"
#include "ui/dialogs/OptionsForm.h"
#include "ui/widgets/KeyDisplay.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/window/MainForm.h"

namespace kelmaro {
namespace {

using testing_support::InLanguage;

// Texts that read the same in a language as in English, and rightly so.
const std::map<std::string, std::set<QString>> SameAsEnglish = {
    {"de",
     {"&OK", "Version 0.4b", " Support ", "Name", "Level", "Pause:", "Sound", "Extras", "&Pause",
      "Score:", "Level:", "Game Over"}},
    {"fr", {"&OK", "Version 0.4b", "Score", "&Pause", "&Options"}},
    {"es", {"General", "Extras"}},
    {"it", {"&OK"}},
    {"pt_BR", {"&OK"}},
};

// One text of a dialog as the player sees it, where it is drawn and how much
// room it has there.
struct Shown {
    QString text;
    int width = 0;  // of the text in its font
    int room = 0;
    QString page;  // the settings page it is on; empty: on every page of its dialog
};
using Texts = std::map<std::string, Shown>;  // by the widget's name

int Width(const QWidget& w, const QString& text) {
    return w.fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
}

QString PageOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("TabSheet"))) return w->objectName();
    return {};
}

// The texts of a dialog that a translation gives: captions, labels, buttons,
// the tabs and the grid's headings. Credits (links), the game's name and the
// key names (Qt's) are not the game's to translate.
Texts TextsOf(QWidget& dialog) {
    Texts texts;
    texts["(title)"] = {dialog.windowTitle(), 0, 0, {}};
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (name.empty() || qobject_cast<LinkLabel*>(w) || name == "LabelTitle") continue;
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;  // the tab bar's scroll arrows
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;  // a note that says nothing yet
            texts[name] = {label->text(), Width(*label, label->text()), label->width(), PageOf(w)};
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            texts[name] = {button->text(), Width(*button, button->text()), button->width() - 8, PageOf(w)};
        } else if (auto* choice = qobject_cast<QAbstractButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(choice);
            option.text = choice->text();
            const bool radio = qobject_cast<QRadioButton*>(choice) != nullptr;
            const int room = choice->style()
                                 ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                  &option, choice)
                                 .width();
            texts[name] = {choice->text(), Width(*choice, choice->text()), room, PageOf(w)};
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // On the frame line, inset from both ends.
            texts[name] = {box->title(), Width(*box, box->title()), box->width() - 16, PageOf(w)};
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts[name + ".tab" + std::to_string(i)] = {tabs->tabText(i), tabs->tabBar()->sizeHint().width(),
                                                            tabs->width(), tabs->widget(i)->objectName()};
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            // A cell's text keeps the focus frame's margin and a pixel on each side.
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            for (int col = 0; col < grid->columnCount(); ++col) {
                const QString heading = grid->item(0, col)->text();
                texts[name + ".heading" + std::to_string(col)] = {
                    heading, grid->fontMetrics().horizontalAdvance(heading), grid->columnWidth(col) - 1 - margin, {}};
            }
        }
    }
    return texts;
}

std::map<std::string, QRect> GroupBoxPlaces(QWidget& dialog) {
    std::map<std::string, QRect> places;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) places[box->objectName().toStdString()] = box->geometry();
    return places;
}

// The access key of a caption ("&Cancel": C); none without one.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TranslatedDialogs : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { LoadEmbeddedResources(); }

    // The texts and group boxes of each dialog in a language.
    struct Dialogs {
        Texts about, highscores, settings;
        std::map<std::string, QRect> settingsBoxes;
        RecordedDialogs::Prompt prompt;
        QStringList keyNames;  // in the settings' key displays
    };
    Dialogs Open(const std::string& language) {
        const InLanguage inLanguage(language);
        Dialogs d;
        TAboutForm about(nullptr, shell);
        about.show();
        d.about = TextsOf(about);

        THighscoreTable table;
        SetDefaultHighscores(table);
        THighscoreForm highscores(nullptr, table);
        highscores.show();
        d.highscores = TextsOf(highscores);

        TOptionsRec options;
        TOptionsForm settings(host, options, testing_support::FilesInFolder(folder.AppDir()), nullptr,
                              FileSystemCheck());
        settings.show();
        auto* pages = testing_support::Find<QTabWidget>(settings, "PageControl1");
        for (int page = 0; page < pages->count(); ++page) pages->setCurrentIndex(page);
        d.settings = TextsOf(settings);
        d.settingsBoxes = GroupBoxPlaces(settings);
        for (int key = 1; key <= 6; ++key)
            d.keyNames << testing_support::Find<KeyDisplay>(settings, ("HotKey" + std::to_string(key)).c_str())->text();

        RecordedDialogs recorded;  // cancels the prompt
        THighscoreRec game{"", 5000, 10, 2, ""};
        EnterHighscore(table, game, folder.AppDir() + "Highscores.dat", nullptr);
        d.prompt = recorded.prompts.at(0);
        return d;
    }

    testing_support::ScratchGameFolder folder{KELMARO_GAME_FOLDER};
    testing_support::RecordingShell shell;
    testing_support::IdleOptionsHost host;
};

void ExpectTranslatedAndFitting(const Texts& english, const Texts& translated, const std::string& language) {
    const std::set<QString>& same = SameAsEnglish.at(language);
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [name, shown] : translated) {
        SCOPED_TRACE(name + ": " + shown.text.toStdString());
        const QString& source = english.at(name).text;
        if (!same.count(source)) {
            EXPECT_NE(shown.text, source) << "not translated";
        }
        EXPECT_FALSE(shown.text.isEmpty());
        EXPECT_LE(shown.width, shown.room) << "cut off";
    }
}

// No two captions of one page share an access key; the dialog's buttons are
// on every page.
void ExpectNoAccessKeyTwice(const Texts& texts) {
    std::set<QString> pages;
    for (const auto& [name, shown] : texts) pages.insert(shown.page);
    for (const QString& page : pages) {
        std::map<QChar, std::string> taken;
        for (const auto& [name, shown] : texts) {
            if (!shown.page.isEmpty() && shown.page != page) continue;
            const QChar key = AccessKey(shown.text);
            if (key.isNull()) continue;
            const auto [holder, fresh] = taken.emplace(key, name);
            EXPECT_TRUE(fresh) << "page " << page.toStdString() << ": " << name << " and " << holder->second
                               << " both take " << QString(key).toStdString();
        }
    }
}

TEST_P(TranslatedDialogs, EveryTextIsTranslatedFitsAndKeepsTheBoxesAndAccessKeysApart) {
    const Dialogs english = Open("en");
    const Dialogs translated = Open(GetParam());
    {
        SCOPED_TRACE("About");
        ExpectTranslatedAndFitting(english.about, translated.about, GetParam());
        ExpectNoAccessKeyTwice(translated.about);
    }
    {
        SCOPED_TRACE("Highscores");
        ExpectTranslatedAndFitting(english.highscores, translated.highscores, GetParam());
        ExpectNoAccessKeyTwice(translated.highscores);
    }
    {
        SCOPED_TRACE("Settings");
        ExpectTranslatedAndFitting(english.settings, translated.settings, GetParam());
        ExpectNoAccessKeyTwice(translated.settings);
        // A caption may take the empty room beside it, as the English ones
        // do, but no box grows for a translation.
        for (const auto& [name, place] : translated.settingsBoxes)
            EXPECT_TRUE(english.settingsBoxes.at(name).contains(place)) << name << " grew";
    }
    EXPECT_NE(translated.prompt.caption, english.prompt.caption);
    EXPECT_NE(translated.prompt.prompt, english.prompt.prompt);

    // The key names are Qt's own texts, from Qt's translations where they
    // are installed. "P" is a P in every language.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" +
                           QString::fromStdString(GetParam()) + ".qm"))
        KELMARO_CANNOT_RUN("Qt's translations are not installed (qt6-translations-l10n)");
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(translated.keyNames[i], english.keyNames[i]) << "the name of " << english.keyNames[i].toStdString();
    EXPECT_EQ(translated.keyNames[5], "P");
}

// The main window's texts: the menus (each menu's items grouped by it, for
// their access keys; the menu bar's own three as one group, which must fit
// in the bar), the group boxes, the captions beside the values, and the two
// texts over the well at the small scale's width.
Texts MainWindowTexts(const std::string& language) {
    const InLanguage inLanguage(language);
    TOptionsRec options;
    GameState game;
    TMainForm window(options, game);
    window.show();
    Texts texts;
    QMenuBar* bar = window.findChild<QMenuBar*>(QStringLiteral("MainMenu"));
    for (QAction* item : bar->actions()) {
        // A menu the bar has no room for moves into its overflow button.
        const QRect place = bar->actionGeometry(item);
        const int shownUpTo = place.isEmpty() ? bar->width() + 1 : place.right() + 1;
        texts[item->menu()->objectName().toStdString() + ".title"] = {item->text(), shownUpTo, bar->width(),
                                                                      QStringLiteral("(menu bar)")};
    }
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) continue;  // the bar's overflow menu
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const std::string name =
                item->menu() ? item->menu()->objectName().toStdString() : item->objectName().toStdString();
            texts[name] = {item->text(), 0, 0, menu->objectName()};  // a menu is as wide as its items
        }
    }
    const QString inWindow = QStringLiteral("(window)");
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        texts[box->objectName().toStdString()] = {box->title(), Width(*box, box->title()), box->width() - 16, inWindow};
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const std::string name = label->objectName().toStdString();
        if (name.ends_with("Val") || name == "LabelInfo") continue;  // numbers
        texts[name] = {label->text(), Width(*label, label->text()), label->width(), inWindow};
    }
    for (const GameText& info : {GameOverInfo, PausedInfo}) {
        window.ShowInfo(info.English);
        const QLabel* label = window.findChild<QLabel*>(QStringLiteral("LabelInfo"));
        texts[std::string("LabelInfo.") + info.English] = {label->text(), Width(*label, label->text()), label->width(),
                                                           inWindow};
    }
    return texts;
}

TEST_P(TranslatedDialogs, TheMainWindowsMenusAndLabelsAreTranslatedFitAndKeepAccessKeysApartInEachMenu) {
    const Texts english = MainWindowTexts("en");
    const Texts translated = MainWindowTexts(GetParam());
    ExpectTranslatedAndFitting(english, translated, GetParam());
    ExpectNoAccessKeyTwice(translated);
    // The menu's shortcuts are the design's keys in every language.
    const InLanguage inLanguage(GetParam());
    TOptionsRec options;
    GameState game;
    TMainForm window(options, game);
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("MainMenuGamePause"))->shortcut(), QKeySequence(Qt::Key_P));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("MainMenuGameNewClassicMode"))->shortcut(),
              QKeySequence(Qt::Key_F1));
}

TEST_P(TranslatedDialogs, TheFilesTheyWriteAreTheSameInEveryLanguage) {
    // The settings dialog's OK with a scheme chosen, and a highscore entered
    // by name: the bytes of both files in the language, then in English.
    auto writeFiles = [&](const std::string& language) {
        const InLanguage inLanguage(language);
        std::filesystem::remove(folder.AppDir() + "Kelmaro.ini");
        std::filesystem::remove(folder.AppDir() + "Highscores.dat");
        TOptionsRec options;
        options.BlockScale = 20;
        TOptionsForm settings(host, options, testing_support::FilesInFolder(folder.AppDir()), nullptr,
                              FileSystemCheck());
        settings.show();
        testing_support::Find<QCheckBox>(settings, "ChBoxSmooth")->setChecked(false);
        testing_support::Find<QPushButton>(settings, "BtnOK")->click();

        THighscoreTable table;
        SetDefaultHighscores(table);
        RecordedDialogs recorded;
        recorded.AnswerInput(true, QString::fromUtf8("Zoë"));
        THighscoreRec game{"", 5000, 10, 2, ""};
        EnterHighscore(table, game, folder.AppDir() + "Highscores.dat", nullptr);
        return std::make_pair(FileBytes(folder.AppDir() + "Kelmaro.ini"),
                              FileBytes(folder.AppDir() + "Highscores.dat"));
    };
    const auto translated = writeFiles(GetParam());
    const auto english = writeFiles("en");
    ASSERT_FALSE(english.first.empty());
    ASSERT_EQ(english.second.size(), 480u);
    EXPECT_EQ(translated.first, english.first);
    EXPECT_EQ(translated.second, english.second);
}

// The real window started in a language, in a folder without a highscore
// file.
class TranslatedMessages : public MainFormInLanguage {
protected:
    // The messages of the files' failures: a damaged and an unreadable
    // highscore file, a scheme without its sounds, a settings file and a
    // folder that cannot be made, all in a folder whose name holds a %1.
    QStringList FailureMessages() {
        const qsizetype before = dialogs.messages.size();
        const std::string dir = FilesFolder();
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "Short.dat", std::ios::binary) << std::string(100, '\0');
        THighscoreTable table;
        LoadHighscores(table, dir + "Short.dat");
        std::filesystem::create_directory(dir + "Folder.dat");
        LoadHighscores(table, dir + "Folder.dat");
        LoadSounds(context.Audio, context.Sounds, dir, "Default");
        std::filesystem::create_directory(dir + "Folder.ini");
        platform::RunHandler([&] { WriteShutdownSettings(dir + "Folder.ini", {0, 0}, context.Options); });
        if (const Result<void> made = platform::CreateFolderPath(dir + "Short.dat/kelmaro"); !made)
            platform::ShowFailure(made.Error());
        return dialogs.messages.mid(before);
    }

    std::string FilesFolder() const { return folder.AppDir() + "Files %1/"; }
};

TEST_P(TranslatedMessages, AreInTheLanguageWithTheirPathsAsTheyAre) {
    // The first start's message, and the question when a new game is asked
    // for during one.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_NE(dialogs.messages[0], "Highscores.dat not found. Highscores have been reset.");
    EXPECT_TRUE(dialogs.messages[0].contains("Highscores.dat"));
    program->MainMenuGameNewClassicModeClick();
    program->MainMenuGameNewClassicModeClick();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_NE(dialogs.messages[1], "A game is already in progress. Start a new one anyway?");
    program->MainMenuGameEndClick();

    const QStringList translated = FailureMessages();
    language.emplace("en");
    const QStringList english = FailureMessages();
    ASSERT_EQ(english.size(), 10) << english.join('\n').toStdString();
    ASSERT_EQ(translated.size(), english.size());
    const QString dir = QString::fromStdString(FilesFolder());
    for (qsizetype i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i].toStdString());
        EXPECT_NE(translated[i], english[i]);
        EXPECT_TRUE(translated[i].endsWith('.'));
        // The file is named as it is, the %1 in its folder's name too.
        EXPECT_EQ(english[i].contains(dir), translated[i].contains(dir));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedMessages, ::testing::ValuesIn(testing_support::TranslatedLanguages()),
                         testing_support::LanguageName);

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDialogs, ::testing::ValuesIn(testing_support::TranslatedLanguages()),
                         testing_support::LanguageName);

}  // namespace
}  // namespace kelmaro
