// A game pad in the main window, in simulated time, with SDL's virtual
// joysticks for pads: a whole game played by the pad leaves the same field as
// the same keys, a pad pulled out pauses the game, and the pad is not heard
// while another program is active, while a dialog of ours is open or while
// the pads are switched off. What each control gives, the dead zone and the
// repeat on their own are in tests/platform/GamePadsTest.cpp.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <limits>

#include "tests/support/PadDeviceFolder.h"
#include "tests/support/VirtualPad.h"
#include "tests/ui/window/MainFormFixture.h"

namespace kelmaro {
namespace {

using testing_support::VirtualPad;

// What a player does with the pad, and the keys that do the same.
enum class Control {
    PadLeft,
    PadRight,
    PadUp,
    PadDown,
    South,
    West,
    Start,
    StickLeft,
    StickRight,
    StickUp,
    StickDown,
    StickNudge,  // a lean inside the dead zone: nothing
};

struct Press {
    std::uint32_t at;
    Control control;
    std::uint32_t heldMs = 50;  // shorter than the repeat delay: one action
};

constexpr std::int16_t StickLean = 26000;

class PadGameTest : public MainFormFixture {
protected:
    explicit PadGameTest(const std::string& settings = NoAutoPauseSettings) : MainFormFixture(settings) {
        devices.Add("event7");
        context.PadPlaces = devices.Places();
    }

    void SetUp() override {
        ASSERT_EQ(pad.Problem(), "");
        MainFormFixture::SetUp();
        for (int entry = 1; entry <= HighscoreCount; ++entry)  // no name prompt after a game over
            context.Highscores[entry].Score = std::numeric_limits<std::int32_t>::max();
        dialogs.messages.clear();
        activation.Report(true);
        program->StartGamePads();
        if (context.Options.UseGamePads) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return Pads().Connected() == 1; }, 5000));
        }
    }

    platform::GamePads& Pads() { return program->Pads(); }

    // The pad's control goes down at `at` and up heldMs later; each change is
    // read at once, as the pads' own wake-up would.
    void PadAt(const Press& press) {
        time.At(press.at, [this, c = press.control] { Set(c, true); });
        time.At(press.at + press.heldMs, [this, c = press.control] { Set(c, false); });
    }
    void Set(Control control, bool down) {
        const auto button = [&](SDL_GameControllerButton b) { down ? pad.Press(b) : pad.Release(b); };
        const auto stick = [&](SDL_GameControllerAxis axis, std::int16_t lean) { pad.Axis(axis, down ? lean : 0); };
        switch (control) {
        case Control::PadLeft: button(SDL_CONTROLLER_BUTTON_DPAD_LEFT); break;
        case Control::PadRight: button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); break;
        case Control::PadUp: button(SDL_CONTROLLER_BUTTON_DPAD_UP); break;
        case Control::PadDown: button(SDL_CONTROLLER_BUTTON_DPAD_DOWN); break;
        case Control::South: button(SDL_CONTROLLER_BUTTON_A); break;
        case Control::West: button(SDL_CONTROLLER_BUTTON_X); break;
        case Control::Start: button(SDL_CONTROLLER_BUTTON_START); break;
        case Control::StickLeft: stick(SDL_CONTROLLER_AXIS_LEFTX, -StickLean); break;
        case Control::StickRight: stick(SDL_CONTROLLER_AXIS_LEFTX, StickLean); break;
        case Control::StickUp: stick(SDL_CONTROLLER_AXIS_LEFTY, -StickLean); break;
        case Control::StickDown: stick(SDL_CONTROLLER_AXIS_LEFTY, StickLean); break;
        case Control::StickNudge: stick(SDL_CONTROLLER_AXIS_LEFTX, -12000); break;
        }
        Pads().ReadPads();
    }

    // The same press on the keyboard: the key, and while a direction is held
    // its repeats at the desktop's delay and rate, as the X server sends them.
    void KeysAt(const Press& press) {
        const int key = KeyFor(press.control);
        if (key == 0) return;
        time.At(press.at, [this, key] {
            // Start is the pad's F1 while no game runs, and its P during one.
            const int typed = key == Qt::Key_P && !program->Session().Running() ? Qt::Key_F1 : key;
            QTest::keyClick(form, static_cast<Qt::Key>(typed));
        });
        const platform::KeyRepeatTiming& repeat = Pads().RepeatTiming();
        if (press.control == Control::South || press.control == Control::West || press.control == Control::Start)
            return;
        for (std::uint32_t after = repeat.delayMs; after < press.heldMs; after += repeat.intervalMs)
            time.KeyAt(press.at + after, form, key);
    }
    static int KeyFor(Control control) {
        switch (control) {
        case Control::PadLeft:
        case Control::StickLeft: return Qt::Key_Left;
        case Control::PadRight:
        case Control::StickRight: return Qt::Key_Right;
        case Control::PadUp:
        case Control::StickUp:
        case Control::South: return Qt::Key_Up;
        case Control::PadDown:
        case Control::StickDown: return Qt::Key_Down;
        case Control::West: return Qt::Key_Space;
        case Control::Start: return Qt::Key_P;
        case Control::StickNudge: return 0;
        }
        return 0;
    }

    // Runs until the script is done and no game runs.
    void RunScript() {
        time.Drive([this] { return time.Pending() || program->Session().Running(); });
    }

    testing_support::PadDeviceFolder devices;
    VirtualPad pad;
};

// Eleven upright bars, one in each column, fill the bottom four rows and
// empty the well; then bars pile up in the middle until one no longer fits.
// Every control plays a part: the d-pad and the stick, tapped and held (the
// held ones repeat), a lean inside the dead zone, turning with the south
// button and d-pad Up, dropping with the west button, and Start for the new
// game, the pause and the resume.
std::vector<Press> WholeGame() {
    // One bar after the other: the presses from the start of the bar's slot,
    // when the west button drops it, and how long its slot lasts.
    struct Bar {
        std::vector<Press> presses;
        std::uint32_t dropAt = 1500;
        std::uint32_t slotMs = 2500;
    };
    const Bar bars[] = {
        // Columns 1 to 5, left of where the bars come in (column 6).
        {{{100, Control::PadLeft, 1000}}},   // ten moves: the wall stops it after five
        {{{100, Control::StickLeft, 760}}},  // four: the press and three repeats
        {{{100, Control::PadLeft, 720}, {900, Control::PadDown, 1000}}, 2100},  // three; then ten rows down
        {{{100, Control::PadLeft}, {250, Control::StickNudge}, {400, Control::PadLeft}}},
        {{{100, Control::StickLeft}}},
        // Column 6, after a pause and its countdown.
        {{{100, Control::Start}, {600, Control::Start}, {2300, Control::StickDown}}, 2500, 3000},
        // Columns 7 to 11.
        {{{100, Control::PadRight}}},
        {{{100, Control::StickRight}, {400, Control::StickRight}}},
        {{{100, Control::PadRight, 720}}},
        {{{100, Control::StickRight, 760}}},
        {{{100, Control::PadRight, 1000}}},
        // The pile: lying, upright again, turned twice by the stick, then as they come.
        {{{100, Control::South}}},
        {{{100, Control::South}, {400, Control::PadUp}}},
        {{{100, Control::StickUp}, {400, Control::StickUp}}},
    };
    std::vector<Press> game{{0, Control::Start}};
    std::uint32_t slot = 200;  // the first bar is there by now
    for (const Bar& bar : bars) {
        for (Press press : bar.presses) {
            press.at += slot;
            game.push_back(press);
        }
        game.push_back({slot + bar.dropAt, Control::West});
        slot += bar.slotMs;
    }
    for (int bar = 0; bar < 8; ++bar, slot += 1000) game.push_back({slot + 300, Control::West});
    return game;
}

// What a game left behind, to hold one against the other.
struct GameRecord {
    std::vector<Drawn> draws;  // times from the start of the script
    std::vector<std::string> captions;
    TPlayfield field{};
    std::int32_t score = 0, lines = 0, level = 0;
};

TEST_F(PadGameTest, WholeGameByThePadLeavesTheSameFieldAsTheSameKeys) {
    shapes.defaultShape = 1;  // the bar
    // The script's holds count on the X server's repeat, which the pads use
    // where no desktop tells its own (as on the offscreen platform).
    ASSERT_EQ(Pads().RepeatTiming().delayMs, 660u);
    ASSERT_EQ(Pads().RepeatTiming().intervalMs, 40u);
    const std::vector<Press> game = WholeGame();
    const auto play = [&](bool byPad) {
        const std::uint32_t start = time.Elapsed();
        const std::size_t drawsBefore = form->draws.size();
        form->captions.clear();
        for (Press press : game) {
            press.at += start;
            byPad ? PadAt(press) : KeysAt(press);
        }
        RunScript();
        GameRecord record;
        for (std::size_t i = drawsBefore; i < form->draws.size(); ++i) {
            Drawn draw = form->draws[i];
            draw.at -= start;
            record.draws.push_back(draw);
        }
        record.captions = form->captions;
        record.field = Game().Playfield;
        record.score = Game().CurrentGame.Score;
        record.lines = Game().CurrentGame.Lines;
        record.level = Game().CurrentGame.Level;
        return record;
    };
    const GameRecord byPad = play(true);
    const GameRecord byKeys = play(false);

    // The game was all it was meant to be: four rows removed from an emptied
    // well, with the pause's countdown, to a game over.
    EXPECT_EQ(byPad.lines, 4);
    EXPECT_GE(byPad.score, 25000 + 250);
    EXPECT_EQ(byPad.captions, (std::vector<std::string>{"Paused", "3", "2", "1", "Game Over"}));
    EXPECT_GT(byPad.draws.size(), 100u);

    EXPECT_EQ(byPad.draws, byKeys.draws);
    EXPECT_EQ(byPad.field, byKeys.field);
    EXPECT_EQ(byPad.captions, byKeys.captions);
    EXPECT_EQ(byPad.score, byKeys.score);
    EXPECT_EQ(byPad.lines, byKeys.lines);
    EXPECT_EQ(byPad.level, byKeys.level);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
}

// A pad pulled out pauses a running game as switching to another program
// does, here with the automatic pause off: the check mark and "Paused" show,
// and no box opens. A game already paused stays paused; one counting down
// pauses again.
struct UnplugCase {
    const char* name;
    std::vector<std::uint32_t> pressP;  // before the pad goes at 500
};

class UnplugTest : public PadGameTest, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(UnplugTest, PadPulledOutPausesARunningGame) {
    const UnplugCase& c = GetParam();
    for (const std::uint32_t at : c.pressP) time.KeyAt(at, form, Qt::Key_P);
    bool checked = false;
    QString info;
    time.At(500, [this] {
        pad.Unplug();
        devices.Remove("event7");
        Pads().ReadPads();
    });
    time.At(600, [&] {
        checked = form->PauseChecked();
        info = InfoText();
    });
    EndAt(700);
    PlayNewGame();

    EXPECT_EQ(Pads().Connected(), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(info, QString("Paused"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, UnplugTest,
                         ::testing::Values(UnplugCase{"Running", {}}, UnplugCase{"Paused", {100}},
                                           UnplugCase{"CountingDown", {100, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadGameTest, PadPulledOutWithoutAGameChangesNothing) {
    pad.Unplug();
    devices.Remove("event7");
    Pads().ReadPads();
    EXPECT_EQ(Pads().Connected(), 0);
    EXPECT_FALSE(program->Session().Running());
    EXPECT_FALSE(form->PauseChecked());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
}

// While another program is active the pad is not heard, as keys are not;
// back in our program it is at once. The automatic pause is off, so the
// game runs on meanwhile.
TEST_F(PadGameTest, PadIsIgnoredWhileAnotherProgramIsActive) {
    time.At(100, [this] { activation.Report(false); });
    PadAt({200, Control::PadLeft});
    PadAt({300, Control::West});
    time.At(500, [this] { activation.Report(true); });
    PadAt({600, Control::PadLeft});
    EndAt(700);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{600, 4, 1, 1})) << "only the move after coming back";
    for (const Drawn& draw : form->draws) EXPECT_LE(draw.y, 2) << "no drop: " << draw;
}

// While a dialog of ours or a menu is open the pad is not heard (the keys go
// to the dialog or the menu): Start opens no game from under it.
struct OpenCase {
    const char* name;
    void (*open)(PadGameTest&, const std::function<void()>&);  // runs the function while open
};
class OpenTest : public PadGameTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, PadIsIgnoredWhileADialogOrMenuIsOpen) {
    GetParam().open(*this, [this] {
        Set(Control::Start, true);
        Set(Control::Start, false);
    });
    EXPECT_FALSE(program->Session().Running());
    Set(Control::Start, true);
    EXPECT_TRUE(program->Session().Running()) << "Start after it closed";
}

INSTANTIATE_TEST_SUITE_P(Window, OpenTest,
                         ::testing::Values(OpenCase{"SettingsDialog",
                                                    [](PadGameTest& t, const std::function<void()>& whileOpen) {
                                                        QTimer::singleShot(0, [whileOpen] {
                                                            whileOpen();
                                                            QApplication::activeModalWidget()->close();
                                                        });
                                                        t.program->MainMenuOptionsSettingsClick();
                                                    }},
                                           OpenCase{"GameMenu",
                                                    [](PadGameTest& t, const std::function<void()>& whileOpen) {
                                                        auto* menu =
                                                            testing_support::Find<QMenu>(*t.form, "MainMenuGame");
                                                        menu->popup(t.form->mapToGlobal(QPoint(10, 10)));
                                                        ASSERT_TRUE(QTest::qWaitFor(
                                                            [] { return QApplication::activePopupWidget(); }));
                                                        whileOpen();
                                                        menu->close();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pad gives actions, not keys: keys the player chose for the keyboard
// change nothing for it, and the arrows the keyboard gave up do not act.
TEST_F(PadGameTest, KeysChosenForTheKeyboardChangeNothingForThePad) {
    context.Options.Keys[KeyIndex(KeyAction::Left)] = 'A';
    context.Options.Keys[KeyIndex(KeyAction::Pause)] = 'Q';
    time.KeyAt(100, form, Qt::Key_Left);  // no longer Left
    PadAt({200, Control::PadLeft});
    bool paused = false;
    PadAt({300, Control::Start});
    time.At(400, [&] { paused = form->PauseChecked(); });
    PadAt({500, Control::Start});
    EndAt(2100);
    PlayNewGame();

    ASSERT_GE(form->draws.size(), 2u);
    EXPECT_EQ(form->draws[1], (Drawn{200, 4, 1, 1})) << "only the pad's Left moved";
    EXPECT_TRUE(paused);
}

// "Use game pads" off in the settings file: the pads stay off from the start,
// with a pad plugged in.
class PadsOffTest : public PadGameTest {
protected:
    PadsOffTest() : PadGameTest("[General]\r\nAutoPause=0\r\nUseGamePads=0\r\n") {}
};

TEST_F(PadsOffTest, PadsSwitchedOffInTheSettingsStayOffFromTheStart) {
    ASSERT_FALSE(context.Options.UseGamePads);
    QTest::qWait(200);  // time to find the pad, were the pads on
    EXPECT_EQ(Pads().Connected(), 0);
    Set(Control::Start, true);
    EXPECT_FALSE(program->Session().Running());
}

// "Use game pads" off lets the pad go at once; on again, it is found and plays.
TEST_F(PadGameTest, SwitchedOffThePadPlaysNoMore) {
    program->UseGamePads(false);
    EXPECT_EQ(Pads().Connected(), 0);
    Set(Control::Start, true);
    Set(Control::Start, false);
    EXPECT_FALSE(program->Session().Running());

    program->UseGamePads(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pads().Connected() == 1; }, 5000));
    Set(Control::Start, true);
    EXPECT_TRUE(program->Session().Running());
}

}  // namespace
}  // namespace kelmaro
