// Keys held down as a player holds them, repeated by the X server: a held P
// pauses once and the game stays paused, however long it is held; a held
// Down pulls the block down a row at every repeat.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/GameSession.h"
#include "tests/e2e/InfoLabel.h"
#include "tests/e2e/PlayfieldWatch.h"
#include "tests/e2e/ScreenReading.h"

namespace e2e {
namespace {

constexpr int Scale = InfoLabelScale;

// Reads the label for the given time and says whether it showed the word all along.
bool ShowsTheWordThroughout(GameSession& game, std::chrono::milliseconds time) {
    QElapsedTimer clock;
    clock.start();
    bool word = true;
    WaitUntil(
        [&] {
            word = word && ReadInfoLabel(game) == InfoLabel::Word;
            return !word || clock.elapsed() >= time.count();
        },
        time + 5s, 10ms);
    return word;
}

TEST(HeldKeys, PHeldForTwoSecondsPausesOnceAndTheNextPressResumes) {
    GameSession game;
    StartGameAndWaitForBlock(game, Scale);

    game.Hold(QStringLiteral("p"));
    const bool paused = WaitUntil([&] { return ReadInfoLabel(game) == InfoLabel::Word; });
    // The keyboard starts repeating after well under a second. A repeat that
    // toggled would bring the countdown's digits, or hide the label.
    const bool stayedWhileHeld = paused && ShowsTheWordThroughout(game, 2s);
    game.Release(QStringLiteral("p"));
    ASSERT_TRUE(paused) << "no \"Paused\" after P";
    EXPECT_TRUE(stayedWhileHeld) << "the held P left the pause";
    // A countdown that a late repeat began would be over within 1.5 s.
    EXPECT_TRUE(ShowsTheWordThroughout(game, 1700ms)) << "the pause ended after P was let go";

    game.Press(QStringLiteral("p"));
    bool digitSeen = false;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const InfoLabel label = ReadInfoLabel(game);
            digitSeen = digitSeen || label == InfoLabel::Digit;
            return label == InfoLabel::Hidden;
        },
        DefaultTimeout, 10ms))
        << "the next P did not resume";
    EXPECT_TRUE(digitSeen) << "no countdown after the next P";
}

TEST(HeldKeys, DownHeldPullsTheBlockDownARowAtEveryRepeat) {
    GameSession game;
    const CellSet block = StartGameAndWaitForBlock(game, Scale);

    game.Hold(QStringLiteral("Down"));
    // Eight rows: after the keyboard's repeat delay, about a third of a second
    // of repeats. Gravity alone takes 1.2 s a row at level 1.
    CellSet seen;
    const bool fell = WaitUntil(
        [&] {
            seen = FilledCells(game.GrabPlayfield(Scale), Scale);
            return seen.size() == 4 && TopRow(seen) >= TopRow(block) + 8;
        },
        4s, 10ms);
    game.Release(QStringLiteral("Down"));
    EXPECT_TRUE(fell) << "the held Down did not pull the block eight rows down within 4 s; it showed:\n" << Draw(seen);
    EXPECT_EQ(Form(seen), Form(block)) << "the block that fell is not the one that came";
}

}  // namespace
}  // namespace e2e
