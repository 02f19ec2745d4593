// Options > Settings on the real program: what OK changes takes effect in a
// running game at once and lands in Kelmaro.ini; the design's three pages and
// the game's "Extras" shown at the dialog's design size, kept as screenshots
// for a person to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <string>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/InstalledGame.h"
#include "tests/e2e/PlayfieldWatch.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int SmallScale = 15;  // the scale of a first start
constexpr int LargeScale = 27;
const QSize LargeClient(11 * LargeScale + 132, 25 * LargeScale + 12);  // 429 x 687
const QSize DialogClient(313, 289);

// A quarter turn of a block's form as seen on the screen, rows counting
// downward: counter-clockwise takes the cell to the right of the centre to
// the one above it, clockwise to the one below it.
CellSet TurnedCounterClockwise(const CellSet& form) {
    CellSet turned;
    for (const Cell& c : form) turned.insert({c.row, -c.col});
    return Form(turned);
}

CellSet TurnedClockwise(const CellSet& form) {
    CellSet turned;
    for (const Cell& c : form) turned.insert({-c.row, c.col});
    return Form(turned);
}

// Only the L forms and the T look different after a quarter turn one way and
// the other; the bar, the skew forms and the square do not.
bool TurnShowsDirection(const CellSet& block) {
    return TurnedClockwise(Form(block)) != TurnedCounterClockwise(Form(block));
}

// Presses Up and waits until the block shows another form; returns it.
CellSet TurnWithUp(GameSession& game, int scale, const CellSet& settled, const CellSet& block) {
    game.Press(QStringLiteral("Up"));
    return WaitForBlock(
        game, scale, settled, [&](const CellSet& cells) { return cells.size() == 4 && Form(cells) != Form(block); },
        "the block turned");
}

// Moves the block against the left or right wall, one press at a time, so
// that blocks dropped there leave the middle free; returns it where it
// stands then.
CellSet PushAgainstWall(GameSession& game, const CellSet& settled, CellSet block, bool left) {
    const int step = left ? -1 : +1;
    while (left ? block.begin()->col > 1 : block.rbegin()->col < 11) {
        game.Press(QString::fromLatin1(left ? "Left" : "Right"));
        block = WaitForBlock(
            game, SmallScale, settled, [&](const CellSet& cells) { return IsMovedBy(cells, block, step); },
            std::string("the block one column further ") + (left ? "left" : "right") + ", from:\n" + Draw(block));
    }
    return block;
}

// "Section/Key" -> value, for every key of an ini file.
using IniKeys = std::map<std::string, std::string>;

IniKeys ReadIniKeys(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    IniKeys keys;
    std::string section;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).toStdString();
        else if (const qsizetype eq = line.indexOf('='); eq > 0)
            keys[section + '/' + line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
    }
    return keys;
}

TEST(SettingsDialog, ChangesDuringAGameTakeEffectAtOnceAndAreWritten) {
    PlayerFolders player;  // nothing of the run reaches the real home folder
    GameSession game;
    game.Start({QString(), {}, player.Environment()});
    const int menuBar = game.MenuBarHeight();
    // At its design place the large layout reaches below a 768-pixel screen.
    game.MoveWindowTo(QPoint(0, 0));

    game.Press(QStringLiteral("F1"));
    CellSet settled;
    CellSet block = WaitForBlock(game, SmallScale, settled, IsNewBlock, "a new block at the top");
    for (int tries = 0; tries < 12 && !TurnShowsDirection(block); ++tries) {
        block = PushAgainstWall(game, settled, block, tries % 2 == 0);
        settled = DropAndWaitForNext(game, SmallScale, block, settled);
        block = WaitForBlock(game, SmallScale, settled, IsNewBlock, "a new block at the top");
    }
    ASSERT_TRUE(TurnShowsDirection(block)) << "no L or T form came in 12 blocks";

    // As first started, Up turns counter-clockwise.
    const CellSet firstTurn = TurnWithUp(game, SmallScale, settled, block);
    ASSERT_EQ(Form(firstTurn), TurnedCounterClockwise(Form(block))) << "before:\n"
                                                                    << Draw(block) << "after Up:\n"
                                                                    << Draw(firstTurn);
    block = firstTurn;

    // The dialog opens on the Controls page with the focus on the page tabs.
    // Past the six key displays into the Block-Rotation group and down to
    // "Clockwise"; back past the displays to the tabs and right to the
    // General page; past its four check boxes into the Block Scale group and
    // down twice to "Large"; then OK.
    game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
    const DialogWindow settings(QStringLiteral("Settings"));
    QStringList pastTheKeys, backPastTheKeys;
    for (int display = 0; display < 6; ++display) {
        pastTheKeys << QStringLiteral("Tab");
        backPastTheKeys << QStringLiteral("shift+Tab");
    }
    settings.Press(pastTheKeys);
    settings.Press({QStringLiteral("Tab"), QStringLiteral("Down")});
    settings.Press(backPastTheKeys);
    settings.Press({QStringLiteral("shift+Tab"), QStringLiteral("Right"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                    QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down"),
                    QStringLiteral("Down"), QStringLiteral("alt+o")});
    ASSERT_TRUE(settings.WaitUntilClosed()) << "the Settings dialog stayed open after OK";

    // The window takes the large layout, with the falling block redrawn where
    // it was (the game waited while the dialog was open; a row may have
    // passed before it opened).
    EXPECT_TRUE(WaitUntil([&] { return game.WindowGeometry().size() == LargeClient + QSize(0, menuBar); }))
        << "window " << game.WindowGeometry().width() << " x " << game.WindowGeometry().height() << ", menu bar "
        << menuBar;
    SaveShot(game.GrabWindow(), QStringLiteral("settings-applied-large.png"));
    block = WaitForBlock(
        game, LargeScale, settled, [&](const CellSet& cells) { return IsMovedBy(cells, block, 0); },
        "the falling block at the large scale where it was:\n" + Draw(block));

    // Up now turns the other way.
    const CellSet secondTurn = TurnWithUp(game, LargeScale, settled, block);
    EXPECT_EQ(Form(secondTurn), TurnedClockwise(Form(block))) << "before:\n"
                                                              << Draw(block) << "after Up:\n"
                                                              << Draw(secondTurn);

    // OK wrote the sixteen keys of the dialog, none of the game's additions,
    // which the player left as they were, and not the window position, which
    // is written when the program ends.
    const IniKeys expected{
        {"Controls/BlockRotation", "2"}, {"General/NextBlock", "1"},       {"General/AutoPause", "1"},
        {"General/Countdown", "1"},      {"General/Smooth", "1"},          {"General/BlockScale", "27"},
        {"Sound/SoundEnabled", "1"},     {"Sound/SoundRotate", "1"},       {"Sound/SoundPlace", "1"},
        {"Sound/SoundDrop", "1"},        {"Sound/SoundZap", "1"},          {"Sound/SoundLevel", "1"},
        {"Sound/SoundClear", "1"},       {"Sound/SoundScheme", "Default"}, {"Sound/MusicEnabled", "0"},
        {"Sound/MusicMute", "1"},
    };
    EXPECT_EQ(ReadIniKeys(game.Folder().FilePath(QStringLiteral("Kelmaro.ini"))), expected);
}

TEST(SettingsDialog, ShowsItsFourPagesAtTheDesignSize) {
    GameSession game;
    game.Start();
    game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
    const DialogWindow settings(QStringLiteral("Settings"));
    EXPECT_EQ(settings.ClientSize(), DialogClient);

    // The focus is on the page tabs: Right turns to the next page.
    QImage shot = settings.Grab();
    SaveShot(shot, QStringLiteral("settings-controls.png"));
    for (const char* page : {"general", "sound", "extras"}) {
        settings.Press(QStringLiteral("Right"));
        const QImage next = settings.GrabWhenChanged(shot);
        EXPECT_NE(next, shot) << "Right did not turn to the " << page << " page";
        shot = next;
        SaveShot(shot, QStringLiteral("settings-%1.png").arg(QLatin1String(page)));
    }

    settings.Press(QStringLiteral("alt+c"));
    EXPECT_TRUE(settings.WaitUntilClosed()) << "Cancel left the dialog open";
    EXPECT_FALSE(QFile::exists(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")))) << "Cancel wrote the settings";
}

}  // namespace
}  // namespace e2e
