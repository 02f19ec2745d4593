// A game in the main window, in simulated time: what reaches the game only
// through the window (P with modifiers past the Pause item's shortcut, P
// while no game runs, held keys, the automatic pause when the player
// switches programs, an open menu or dialog holding the game, the step
// grid's table of inputs) and what the window shows: the labels when a game
// starts, the preview. The game's own rules and timing are in tests/game/loop.
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "game/BlockShapes.h"
#include "platform/Dialogs.h"
#include "settings/FileReplace.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FilesInFolder.h"
#include "tests/support/StepGridCases.h"
#include "tests/ui/window/MainFormFixture.h"
#include "ui/dialogs/OptionsForm.h"

namespace kelmaro {
namespace {

using Captions = std::map<std::uint32_t, QString>;

using testing_support::CaseName;
using testing_support::operator<<;

class WindowGameTest : public MainFormFixture {
public:
    using MainFormFixture::MainFormFixture;

    // Notes the info label's caption (or "hidden") at a simulated time.
    void ProbeInfoAt(std::uint32_t ms) {
        time.At(ms, [this, ms] { infoSeen[ms] = InfoText(); });
    }
    // Plays a game, paused and resumed by the input scheduled first, and checks
    // the captions seen and when the block first moves down after the resume.
    void PlayAndExpectCaptionsThenFirstMoveAt(const Captions& captions, std::uint32_t firstMoveAt) {
        for (const auto& [at, caption] : captions) ProbeInfoAt(at);
        EndAt(firstMoveAt + 10);
        PlayNewGame();

        EXPECT_EQ(infoSeen, captions);
        ASSERT_GE(form->draws.size(), 2u);
        EXPECT_EQ(form->draws[1], (Drawn{firstMoveAt, 5, 2, 1}));
    }

    Captions infoSeen;
};

template <typename Case>
class WindowGameCaseTest : public WindowGameTest, public ::testing::WithParamInterface<Case> {};

TEST_F(WindowGameTest, NewGameStartsAtLevelOneWithZeroCountsAndThePreviewOn) {
    form->ShowScore(999, 45);
    const std::int32_t levelTwo[4] = {50, 150, 300, 500};
    form->ShowLevel(2, 10, levelTwo);
    form->ShowInfo("Game Over");
    context.Options.NextBlock = false;

    QStringList shown;
    bool previewOn = false;
    QImage preview;
    time.At(10, [&] {
        for (const char* name : {"LabelScoreVal", "LabelLinesVal", "LabelLevelVal", "LabelScoring1Val",
                                 "LabelScoring2Val", "LabelScoring3Val", "LabelScoring4Val", "LabelScoring5Val"})
            shown << testing_support::Label(*form, name)->text();
        previewOn = context.Options.NextBlock;
        preview = testing_support::Picture(*form, "ImgNext");
    });
    ProbeInfoAt(10);
    EndAt(15);
    PlayNewGame();

    EXPECT_EQ(shown, (QStringList{"0", "0", "1", "5", "25", "75", "150", "250"}));
    EXPECT_TRUE(previewOn);
    QImage black(preview.size(), preview.format());
    black.fill(Qt::black);
    EXPECT_NE(preview, black) << "the preview shows the next shape";
    EXPECT_EQ(infoSeen[10], "hidden");
}

// What the preview must show for a shape: its first rotation's tiles, the
// box at the preview's top-left corner, on black. Made from the tiles and the
// shape table, not from the window's composed pictures.
QImage PreviewOf(const ReferenceArt& art, int shape) {
    const int s = art.scale;
    QImage picture(4 * s, 4 * s, QImage::Format_RGB32);
    picture.fill(Qt::black);
    platform::Canvas canvas(picture);
    for (int row = 1; row <= BoxSize; ++row)
        for (int col = 1; col <= BoxSize; ++col)
            if (IsSolidCell(shape, 1, row, col))
                art.tiles.ForScale(s)->Draw(canvas, (col - 1) * s, (row - 1) * s, shape - 1);
    return picture;
}

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

struct ScaleCase {
    const char* name;
    const char* item;  // the Block Scale menu's item
    int scale;
};
const auto EveryScale = ::testing::Values(ScaleCase{"Small", "MainMenuOptionsBlockScaleSmall", 15},
                                          ScaleCase{"Medium", "MainMenuOptionsBlockScaleMedium", 20},
                                          ScaleCase{"Large", "MainMenuOptionsBlockScaleLarge", 27});
using PreviewInAGameTest = WindowGameCaseTest<ScaleCase>;

// A game without input, its blocks stacking until one has no room: every
// block that comes is the one the preview showed while the block before it
// fell, and the field shows it with the preview's very pixels.
TEST_P(PreviewInAGameTest, EachNewBlockIsTheOneThePreviewShowed) {
    const int s = GetParam().scale;
    testing_support::Item(*form, GetParam().item)->trigger();
    for (int round = 0; round < 4; ++round)
        for (int shape : {3, 5, 1, 7, 2, 6, 4}) shapes.shapes.push_back(shape);  // never the same shape twice running
    const ReferenceArt art(s);
    struct Came {
        QImage preview;  // as it stood when the block came
        QImage field;
        TBlockRec block;
    };
    std::vector<Came> came;
    form->beforePreview = [&](const TBlockRec& block) {
        came.push_back(
            {testing_support::Picture(*form, "ImgNext"), testing_support::Picture(*form, "ImgPlayfield"), block});
    };
    PlayNewGame();

    ASSERT_GE(came.size(), 8u) << "too few blocks came to tell";
    for (std::size_t i = 1; i < came.size(); ++i) {
        const Came& c = came[i];
        SCOPED_TRACE("block " + std::to_string(i + 1) + ", shape " + std::to_string(c.block.Shape));
        const QImage expected = PreviewOf(art, c.block.Shape);
        EXPECT_EQ(c.preview, expected) << "the preview did not show the block that came";
        // The new block in its box on the field: wherever the preview has a tile's pixel, the field has it too.
        const QImage box = c.field.copy((c.block.X - 1) * s, (c.block.Y - 1) * s, 4 * s, 4 * s);
        bool same = true;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if ((expected.pixel(x, y) & 0xFFFFFF) != 0 && box.pixel(x, y) != expected.pixel(x, y)) same = false;
        EXPECT_TRUE(same) << "the field shows another block than the preview did";
    }
}

INSTANTIATE_TEST_SUITE_P(Loop, PreviewInAGameTest, EveryScale, CaseName{});

// "Show next block" switched off in the settings dialog during a game blanks
// the preview at once, and it stays black for the blocks that follow; on
// again, it shows the next shape at once.
TEST_F(WindowGameTest, ShowNextBlockOffDuringAGameBlanksThePreview) {
    shapes.shapes = {3, 5, 1, 7, 2};
    const ReferenceArt art(15);
    const auto showNextBlock = [this](bool show) {
        TOptionsForm dialog(*program, context.Options, testing_support::FilesInFolder(folder.AppDir()), form,
                            FileSystemCheck());
        testing_support::Find<QCheckBox>(dialog, "ChBoxNextBlock")->setChecked(show);
        testing_support::Find<QPushButton>(dialog, "BtnOK")->click();
    };
    QImage before, off, afterNextBlock, on;
    int nextShapeOn = 0;
    time.At(100, [&] {
        before = testing_support::Picture(*form, "ImgNext");
        showNextBlock(false);
        off = testing_support::Picture(*form, "ImgNext");
    });
    time.KeyAt(200, form, Qt::Key_Space);  // the next block comes at 290
    time.At(400, [&] {
        afterNextBlock = testing_support::Picture(*form, "ImgNext");
        showNextBlock(true);
        on = testing_support::Picture(*form, "ImgNext");
        nextShapeOn = Game().Block.NextShape;
    });
    EndAt(500);
    PlayNewGame();

    EXPECT_EQ(before, PreviewOf(art, 5)) << "the preview showed the next shape before";
    EXPECT_TRUE(AllBlack(off)) << "switched off, the preview still shows a block";
    EXPECT_TRUE(AllBlack(afterNextBlock)) << "a new block drew the preview that is switched off";
    EXPECT_EQ(nextShapeOn, 1);
    EXPECT_EQ(on, PreviewOf(art, 1)) << "switched on again, the preview does not show the next shape";
}

// Paused at 30 ms, in step 2 of the first block's wait: after the resume 58
// steps of 20 ms remain before the block moves.
constexpr std::uint32_t RestOfTheWaitMs = 58 * 20;
// P at 30 and again at 1010, with the countdown: "3", "2", "1" from 1010 to 2510.
const Captions PausedAt30ResumedAt1010 = {{500, "Paused"}, {1260, "3"}, {1760, "2"}, {2260, "1"}, {2520, "hidden"}};
constexpr std::uint32_t MovesAfterResumeAt1010 = 2510 + RestOfTheWaitMs;

struct ModifierCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

// P with Shift or Ctrl misses the Pause item's shortcut and reaches the key
// handler, which toggles the pause just as the shortcut does (once a press).
using ModifiedPDuringAGameTest = WindowGameCaseTest<ModifierCase>;

TEST_P(ModifiedPDuringAGameTest, PausesAndResumesWithTheCountdown) {
    context.Options.Countdown = true;
    time.KeyAt(30, form, Qt::Key_P, GetParam().modifiers);
    time.KeyAt(1010, form, Qt::Key_P, GetParam().modifiers);
    for (const auto& [at, caption] : PausedAt30ResumedAt1010) ProbeInfoAt(at);
    EndAt(MovesAfterResumeAt1010 + 10);
    PlayNewGame();

    EXPECT_EQ(infoSeen, PausedAt30ResumedAt1010);
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{MovesAfterResumeAt1010, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, ModifiedPDuringAGameTest,
                         ::testing::Values(ModifierCase{"ShiftP", Qt::ShiftModifier},
                                           ModifierCase{"CtrlP", Qt::ControlModifier}),
                         CaseName{});

// Holding P down: after the first press the keyboard repeats it every 40 ms
// for two seconds. The first press pauses and the repeats are ignored, with
// or without a modifier, and also where Qt did not mark them as repeats, so
// the game stays paused however long the key is held; the next press resumes
// it with the countdown.
struct HeldPCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool marked;  // Qt marked the repeats as such
};
using HeldPTest = WindowGameCaseTest<HeldPCase>;

TEST_P(HeldPTest, PausesOnceAndTheRepeatsChangeNothing) {
    context.Options.Countdown = true;
    const Qt::KeyboardModifiers modifiers = GetParam().modifiers;
    time.KeyAt(30, form, Qt::Key_P, modifiers);
    for (std::uint32_t at = 530; at <= 2530; at += 40) time.RepeatAt(at, form, Qt::Key_P, modifiers, GetParam().marked);
    time.KeyAt(3010, form, Qt::Key_P, modifiers);
    const Captions expected = {{1000, "Paused"}, {2990, "Paused"}, {3260, "3"}, {4520, "hidden"}};
    for (const auto& [at, caption] : expected) ProbeInfoAt(at);
    EndAt(4510 + RestOfTheWaitMs + 10);
    PlayNewGame();

    EXPECT_EQ(infoSeen, expected);
    EXPECT_EQ(form->captions, (std::vector<std::string>{"Paused", "3", "2", "1", "Game Over"}));
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{4510 + RestOfTheWaitMs, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, HeldPTest,
                         ::testing::Values(HeldPCase{"P", Qt::NoModifier, true},
                                           HeldPCase{"ShiftP", Qt::ShiftModifier, true},
                                           HeldPCase{"CtrlP", Qt::ControlModifier, true},
                                           HeldPCase{"PUnmarked", Qt::NoModifier, false},
                                           HeldPCase{"ShiftPUnmarked", Qt::ShiftModifier, false}),
                         CaseName{});

// Holding Down: the press and each of its repeats end the wait of the step
// in which they act, so the block falls a row for every one of them, at the
// keyboard's repeat rate, far faster than the 1.2 s a row of level 1.
TEST_F(WindowGameTest, HeldDownMovesTheBlockARowForEveryRepeat) {
    shapes.defaultShape = 7;
    time.KeyAt(30, form, Qt::Key_Down);
    // A key acts in the 20-ms step that starts after it, and the row falls
    // when that step ends.
    std::vector<Drawn> expected{{0, 5, 1, 1}, {60, 5, 2, 1}};
    for (std::uint32_t at = 530; at <= 890; at += 40) {
        time.RepeatAt(at, form, Qt::Key_Down);
        expected.push_back({at + 30, 5, expected.back().y + 1, 1});
    }
    EndAt(1000);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), expected.size());
    EXPECT_EQ(std::vector<Drawn>(form->draws.begin(), form->draws.begin() + expected.size()), expected);
}

// Before a game the Pause item is disabled and P does nothing; a P that the
// key handler kept must not pause the game that starts next.
using PWithoutAGameTest = WindowGameCaseTest<ModifierCase>;

TEST_P(PWithoutAGameTest, DoesNothing) {
    QTest::keyClick(form, Qt::Key_P, GetParam().modifiers);
    EXPECT_FALSE(form->PauseChecked());
    EXPECT_EQ(InfoText(), "hidden");

    EndAt(1210);  // also ends a game that paused itself
    PlayNewGame();
    EXPECT_EQ(form->captions, std::vector<std::string>{"Game Over"});
    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{1200, 5, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Loop, PWithoutAGameTest,
                         ::testing::Values(ModifierCase{"P", Qt::NoModifier}, ModifierCase{"ShiftP", Qt::ShiftModifier},
                                           ModifierCase{"CtrlP", Qt::ControlModifier}),
                         CaseName{});

// Switching programs: Away is another program becoming active, Back is ours.
enum class Input { PressP, Away, Back };
struct TimedInput {
    std::uint32_t at;
    Input what;
};

struct SwitchCase {
    const char* name;
    bool autoPause;  // the setting the window starts with
    std::vector<TimedInput> inputs;
    Captions captions;
    std::uint32_t firstMoveAt;
};

class SwitchTest : public WindowGameTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    SwitchTest() : WindowGameTest(GetParam().autoPause ? AutoPauseSettings : NoAutoPauseSettings) {}
};

TEST_P(SwitchTest, PausesAndResumesOnlyWithTheAutomaticPauseOn) {
    const SwitchCase& c = GetParam();
    context.Options.Countdown = true;
    activation.Report(true);  // the game's window is the active one
    for (const TimedInput& input : c.inputs) {
        if (input.what == Input::PressP)
            time.KeyAt(input.at, form, Qt::Key_P);
        else
            time.At(input.at, [this, back = input.what == Input::Back] { activation.Report(back); });
    }
    PlayAndExpectCaptionsThenFirstMoveAt(c.captions, c.firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, SwitchTest,
    ::testing::Values(SwitchCase{"AwayPausesAndBackResumes",
                                 true,
                                 {{30, Input::Away}, {1010, Input::Back}},
                                 PausedAt30ResumedAt1010,
                                 MovesAfterResumeAt1010},
                      // Switching away leaves a pause made by hand as it is; coming back resumes it.
                      SwitchCase{"PausedByHandThenAwayAndBack",
                                 true,
                                 {{30, Input::PressP}, {500, Input::Away}, {1010, Input::Back}},
                                 {{800, "Paused"}, {1260, "3"}, {2260, "1"}, {2520, "hidden"}},
                                 MovesAfterResumeAt1010},
                      SwitchCase{"OffAwayDoesNotPause",
                                 false,
                                 {{30, Input::Away}, {1010, Input::Back}},
                                 {{500, "hidden"}, {1100, "hidden"}},
                                 1200},
                      SwitchCase{"OffBackDoesNotResume",
                                 false,
                                 {{30, Input::PressP}, {500, Input::Away}, {1010, Input::Back}, {2000, Input::PressP}},
                                 {{1500, "Paused"}, {2260, "3"}, {3520, "hidden"}},
                                 3500 + RestOfTheWaitMs}),
    CaseName{});

// The table of inputs in the middle of a row's wait (tests/support/StepGridCases.h),
// given to the window as the player gives them: keys, the new-game question
// that the player thinks over, the game menu opened and closed.
class WindowStepGridTest : public WindowGameTest, public ::testing::WithParamInterface<testing_support::StepGridCase> {
public:
    void Give(testing_support::GridInput input) {
        using testing_support::GridInput;
        auto* menu = testing_support::Find<QMenu>(*form, "MainMenuGame");
        switch (input) {
        case GridInput::Up: QTest::keyClick(form, Qt::Key_Up); break;
        case GridInput::P: QTest::keyClick(form, Qt::Key_P); break;
        case GridInput::NewGame:
            dialogs.OnMessage([this](const QString&) { time.Spend(testing_support::QuestionOpenMs); });
            program->MainMenuGameNewClassicModeClick();  // answered No
            break;
        case GridInput::MenuOpens: emit menu->aboutToShow(); break;
        case GridInput::MenuCloses: emit menu->aboutToHide(); break;
        }
    }
};

TEST_P(WindowStepGridTest, TheStepInWhichAnInputCameEndsOnTheGridOrWhenTheHoldIsOver) {
    context.Options.Countdown = false;
    for (const testing_support::GridEvent& event : GetParam().inputs)
        time.At(event.at, [this, input = event.input] { Give(input); });
    EndAt(GetParam().firstMoveAt + 10);
    PlayNewGame();

    const auto secondRow =
        std::find_if(form->draws.begin(), form->draws.end(), [](const Drawn& d) { return d.y == 2; });
    ASSERT_NE(secondRow, form->draws.end());
    EXPECT_EQ(secondRow->at, GetParam().firstMoveAt);
}

INSTANTIATE_TEST_SUITE_P(Loop, WindowStepGridTest, ::testing::ValuesIn(testing_support::StepGridCases()), CaseName{});

// The settings dialog open for half a second from 110 (inside step 6) holds
// the game as the table's menu does: that step ends when the dialog closes,
// and the 54 steps left follow.
TEST_F(WindowGameTest, TheSettingsDialogHoldsTheGameLikeAMenu) {
    shapes.defaultShape = 7;
    time.At(110, [this] {
        QTimer::singleShot(0, [this] {
            time.Spend(500);
            QApplication::activeModalWidget()->close();
        });
        program->MainMenuOptionsSettingsClick();
    });
    EndAt(1700);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{610 + 54 * 20, 5, 2, 1}));
}

}  // namespace
}  // namespace kelmaro
