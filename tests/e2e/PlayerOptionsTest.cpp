// The game's additions on the real program: a letter chosen for Left in the
// settings dialog moves the block, also after a restart; the landing preview
// at every block size; the tiles for colour-blind players in a game showing
// all seven shapes. The screenshots are for a person to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <set>

#include "tests/e2e/DialogWindow.h"
#include "tests/e2e/GameSession.h"
#include "tests/e2e/PlayfieldWatch.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int SmallScale = 15;

void WriteSettings(const GameSession& game, const QByteArray& ini) {
    QFile file(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
}

QByteArray ReadSettings(const GameSession& game) {
    QFile file(game.Folder().FilePath(QStringLiteral("Kelmaro.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts a game and presses A until the block has moved one column left.
void ExpectAMovesTheBlockLeft(GameSession& game) {
    game.Press(QStringLiteral("F1"));
    const CellSet block = WaitForBlock(game, SmallScale, {}, IsNewBlock, "a new block at the top");
    game.Press(QStringLiteral("a"));
    WaitForBlock(
        game, SmallScale, {}, [&](const CellSet& cells) { return IsMovedBy(cells, block, -1); },
        "the block one column further left after A, from:\n" + Draw(block));
}

TEST(PlayerOptions, ALetterChosenForLeftMovesTheBlockAlsoAfterARestart) {
    GameSession game;
    game.Start();
    // The dialog opens with the focus on the page tabs: Tab reaches the Left
    // key's display, which takes the next key; then OK.
    game.Press({QStringLiteral("alt+o"), QStringLiteral("s")});
    const DialogWindow settings(QStringLiteral("Settings"));
    settings.Press({QStringLiteral("Tab"), QStringLiteral("a")});
    SaveShot(settings.Grab(), QStringLiteral("keys-left-on-a.png"));
    // On to Right's display: Up is Rotate's, which the note says; Escape
    // leaves Right its key.
    settings.Press({QStringLiteral("Tab"), QStringLiteral("Up")});
    SaveShot(settings.Grab(), QStringLiteral("keys-up-taken.png"));
    settings.Press({QStringLiteral("Escape"), QStringLiteral("alt+o")});
    ASSERT_TRUE(settings.WaitUntilClosed()) << "the Settings dialog stayed open after OK";
    EXPECT_TRUE(ReadSettings(game).contains("KeyLeft=65")) << ReadSettings(game).toStdString();
    EXPECT_FALSE(ReadSettings(game).contains("KeyRight")) << "Right kept its first key, which is not written";

    ExpectAMovesTheBlockLeft(game);
    game.RequestClose();
    ASSERT_EQ(game.WaitForExit(), "exit code 0");

    game.Start();
    ExpectAMovesTheBlockLeft(game);
}

// A cell of the landing preview: drawn, and at most half as bright as the
// block's own cell.
int Brightness(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); }

struct PreviewCase {
    const char* name;
    int scale;
};
class LandingPreview : public ::testing::TestWithParam<PreviewCase> {};

// In an empty well, the preview stands where a drop would put the block,
// dimmer than the block, follows it to the left, and is covered by the
// block itself once it has dropped.
TEST_P(LandingPreview, StandsWhereTheBlockWillLandAtEveryScale) {
    const int scale = GetParam().scale;
    GameSession game;
    // At the top left, where the large layout fits the screen.
    WriteSettings(game, "[MainForm]\r\nLeft=0\r\nTop=0\r\n[General]\r\nAutoPause=0\r\nLandingPreview=1\r\nBlockScale=" +
                            QByteArray::number(scale) + "\r\n");
    game.Start();
    game.Press(QStringLiteral("F1"));

    const auto topAndPreview = [](const CellSet& cells, CellSet& top, CellSet& preview) {
        top.clear();
        preview.clear();
        for (const Cell& c : cells) (c.row <= 3 ? top : preview).insert(c);
        return top.size() == 4 && preview == Landed(top, {});
    };
    CellSet block, preview;
    WaitForBlock(
        game, scale, {}, [&](const CellSet& cells) { return topAndPreview(cells, block, preview); },
        "a new block at the top and its preview on the floor");
    const QImage shown = game.GrabPlayfield(scale);
    SaveShot(game.GrabWindow(), QStringLiteral("landing-preview-%1.png").arg(scale));
    const int blockBrightness = Brightness(CellCentre(shown, scale, *block.begin()));
    for (const Cell& c : preview)
        EXPECT_LE(2 * Brightness(CellCentre(shown, scale, c)), blockBrightness)
            << "the preview is dimmer than the block";

    game.Press(QStringLiteral("Left"));
    const CellSet before = block;
    WaitForBlock(
        game, scale, {},
        [&](const CellSet& cells) { return topAndPreview(cells, block, preview) && IsMovedBy(block, before, -1); },
        "the block and its preview one column further left");

    game.Press(QStringLiteral("space"));
    const CellSet landedAt = preview;
    ASSERT_TRUE(WaitUntil([&] {
        const QImage now = game.GrabPlayfield(scale);
        return std::all_of(landedAt.begin(), landedAt.end(),
                           [&](const Cell& c) { return Brightness(CellCentre(now, scale, c)) == blockBrightness; });
    })) << "the dropped block covers its preview's cells";
    // The next block brings its own preview, on the landed one where it falls there.
    WaitForBlock(
        game, scale, landedAt,
        [&](const CellSet& cells) {
            CellSet next, nextPreview;
            for (const Cell& c : cells) (c.row <= 3 ? next : nextPreview).insert(c);
            return IsNewBlock(next) && !nextPreview.empty();
        },
        "the next block and its preview");
    SaveShot(game.GrabWindow(), QStringLiteral("landing-preview-%1-next.png").arg(scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, LandingPreview,
                         ::testing::Values(PreviewCase{"Small", 15}, PreviewCase{"Medium", 20},
                                           PreviewCase{"Large", 27}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each shape has a tile of its own: the different tiles among the landed
// cells tell how many shapes have landed.
std::size_t ShapesAmong(const QImage& playfield, int scale, const CellSet& cells) {
    std::set<QByteArray> tiles;
    for (const Cell& c : cells) {
        const QImage tile = playfield.copy((c.col - 1) * scale, c.row * scale, scale, scale);
        tiles.insert(QByteArray(reinterpret_cast<const char*>(tile.constBits()), tile.sizeInBytes()));
    }
    return tiles.size();
}

// The column shift that lets the block land lowest, the nearest one of those.
int LowestLandingShift(const CellSet& block, const CellSet& landed) {
    int best = 0, bestTop = -1;
    for (const int shift : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
        const CellSet moved = Shifted(block, shift, 0);
        if (!WithinColumns(moved, 1, 11)) continue;
        const int top = TopRow(Landed(moved, landed));
        if (top > bestTop) {
            best = shift;
            bestTop = top;
        }
    }
    return best;
}

TEST(PlayerOptions, TheColourBlindTilesInAGameOfAllSevenShapes) {
    GameSession game;
    WriteSettings(game, "[General]\r\nAutoPause=0\r\nColourBlindTiles=1\r\n");
    game.Start();
    game.Press(QStringLiteral("F1"));
    // Blocks moved to where they land lowest and dropped, one after the
    // other, until every shape has landed. The falling block keeps to the top
    // rows while it moves; below them lies what has landed (full rows may have
    // gone). The shapes come by chance: a well that fills up first makes way
    // for a new game.
    constexpr int FallingRows = 6;
    const auto split = [](const CellSet& cells, CellSet& falling, CellSet& landed) {
        falling.clear();
        landed.clear();
        for (const Cell& c : cells) (c.row < FallingRows ? falling : landed).insert(c);
    };
    CellSet falling, landed, landedBefore;
    QImage playfield;
    bool newGame = true;
    for (int dropped = 0; dropped < 200; ++dropped) {
        const bool next = WaitUntil([&] {
            playfield = game.GrabPlayfield(SmallScale);
            split(FilledCells(playfield, SmallScale), falling, landed);
            return IsNewBlock(falling) && (newGame || landed != landedBefore);
        });
        ASSERT_TRUE(next) << "no next block after drop " << dropped << "; at the top:\n"
                          << Draw(falling) << "below:\n"
                          << Draw(landed);
        landedBefore = landed;
        newGame = false;
        if (ShapesAmong(playfield, SmallScale, landed) >= 7) break;
        if (!landed.empty() && TopRow(landed) < FallingRows + 4) {
            game.Press(QStringLiteral("F1"));
            game.AnswerNextMessage(DefaultTimeout);  // yes, a new game
            newGame = true;
            continue;
        }
        // One column at a time, each press acting before the next comes.
        const int shift = LowestLandingShift(falling, landed);
        for (int i = 0; i < std::abs(shift); ++i) {
            const CellSet from = falling;
            game.Press(QString::fromLatin1(shift < 0 ? "Left" : "Right"));
            const bool moved = WaitUntil([&] {
                split(FilledCells(game.GrabPlayfield(SmallScale), SmallScale), falling, landed);
                return IsMovedBy(falling, from, shift < 0 ? -1 : 1);
            });
            ASSERT_TRUE(moved) << "the block did not move from:\n" << Draw(from);
        }
        game.Press(QStringLiteral("space"));
    }
    SaveShot(game.GrabWindow(), QStringLiteral("colourblind-seven-shapes.png"));
    EXPECT_EQ(ShapesAmong(playfield, SmallScale, landed), 7u) << "landed:\n" << Draw(landed);
}

}  // namespace
}  // namespace e2e
