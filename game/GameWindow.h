#pragma once
#include <cstdint>
#include <string_view>

#include "game/BlockEngine.h"

// What the game session needs of the main window: drawing, the labels, the
// menu states it sets and the questions it asks. Time is not the window's:
// the session is told the time at every entry and says when it next needs to
// be called. The main window implements it; tests use stand-ins.
namespace kelmaro {

class GameWindow : public BlockEngineHooks {
public:
    // The tick count in milliseconds (wraps): when an input came, and when a
    // modal question was answered.
    virtual std::uint32_t TickCount() = 0;

    // The playfield picture.
    virtual void ClearField() = 0;  // all black
    virtual void ShowField() = 0;   // puts the latest drawing on screen
    // Moves the picture of rows 0..row-1 down by one pixel, for the k-th of
    // the scale's pixel steps of a smooth removal, and blackens the line uncovered.
    virtual void ScrollFieldPixel(int row, int k) = 0;
    // Moves the picture of rows 0..row-1 down by one whole row at once.
    virtual void ScrollFieldRow(int row) = 0;
    // Counts full repaints of the field from the grid (a change of block scale).
    virtual unsigned FieldRepaintCount() const = 0;
    virtual void DrawNextBlock(const TBlockRec& block) = 0;

    // The labels.
    virtual void ShowInfo(std::string_view text) = 0;  // "Game Over", "Paused", "3", ...
    virtual void HideInfo() = 0;
    virtual void ShowScore(std::int32_t score, std::int32_t lines) = 0;
    // The level and the scoring table: placing a block, then 1 to 4 rows.
    virtual void ShowLevel(std::int32_t level, std::int32_t placePoints, const std::int32_t (&rowPoints)[4]) = 0;

    // Menu states: the Pause item's check mark shows the pause.
    virtual void SetPauseChecked(bool checked) = 0;
    virtual void EnableGameItems(bool enabled) = 0;  // Pause and End

    // "A game is already in progress. Start a new one anyway?" (a modal box:
    // the session holds the game while it is open)
    virtual bool ConfirmNewGame() = 0;
    // Closes the main window (which ends the program).
    virtual void CloseWindow() = 0;
    // Seeds the chance of the shapes for a new game.
    virtual void Randomize() = 0;
    // The music player around a pause.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    // After a game over: whether the final score reaches the highscore
    // table, and the name entry that follows.
    virtual bool ScoreQualifies(std::int32_t score) = 0;
    virtual void EnterHighscore() = 0;
};

// A window that shows nothing and answers every question no. Tests derive
// their stand-ins from it.
class QuietWindow : public GameWindow {
public:
    void DrawBlock(const TBlockRec&) override {}
    void EraseBlock(const TBlockRec&) override {}
    void PlaySoundEvent(SoundEvent) override {}
    int RandomInt(int n) override { return SilentHooks().RandomInt(n); }
    std::uint32_t TickCount() override { return 0; }
    void ClearField() override {}
    void ShowField() override {}
    void ScrollFieldPixel(int, int) override {}
    void ScrollFieldRow(int) override {}
    unsigned FieldRepaintCount() const override { return 0; }
    void DrawNextBlock(const TBlockRec&) override {}
    void ShowInfo(std::string_view) override {}
    void HideInfo() override {}
    void ShowScore(std::int32_t, std::int32_t) override {}
    void ShowLevel(std::int32_t, std::int32_t, const std::int32_t (&)[4]) override {}
    void SetPauseChecked(bool) override {}
    void EnableGameItems(bool) override {}
    bool ConfirmNewGame() override { return false; }
    void CloseWindow() override {}
    void Randomize() override {}
    void PlayMusic() override {}
    void StopMusic() override {}
    bool ScoreQualifies(std::int32_t) override { return false; }
    void EnterHighscore() override {}
};

}  // namespace kelmaro
