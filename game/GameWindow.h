#pragma once
#include <cstdint>
#include <string_view>

#include "game/BlockEngine.h"

// What the game loop needs of the main window: waiting while events are
// dispatched, drawing, the labels, the menu states it reads and sets, and
// the questions it asks. The main window implements it; tests use stand-ins.
namespace kelmaro {

class GameWindow : public BlockEngineHooks {
public:
    // Time and events. The tick count is in milliseconds and wraps.
    virtual std::uint32_t TickCount() = 0;
    // Dispatches every waiting event (keys, menu commands, paints) and returns.
    virtual void ProcessMessages() = 0;
    // Sleeps until an event arrives or timeoutMs have passed.
    virtual void WaitForEvents(std::uint32_t timeoutMs) = 0;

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

    // Menu states: the Pause item's check mark is the pause state.
    virtual bool PauseChecked() const = 0;
    virtual void SetPauseChecked(bool checked) = 0;
    virtual void EnableGameItems(bool enabled) = 0;  // Pause and End

    // "A game is already in progress. Start a new one anyway?"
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

// A window that shows nothing and answers every question no; time passes
// only in its waits. It stands in while no window is installed, and tests
// derive their stand-ins from it.
class QuietWindow : public GameWindow {
public:
    void DrawBlock(const TBlockRec&) override {}
    void EraseBlock(const TBlockRec&) override {}
    void PlaySoundEvent(SoundEvent) override {}
    int RandomInt(int n) override;
    std::uint32_t TickCount() override { return now_; }
    void ProcessMessages() override {}
    void WaitForEvents(std::uint32_t timeoutMs) override { now_ += timeoutMs; }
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
    bool PauseChecked() const override { return pause_; }
    void SetPauseChecked(bool checked) override { pause_ = checked; }
    void EnableGameItems(bool) override {}
    bool ConfirmNewGame() override { return false; }
    void CloseWindow() override {}
    void Randomize() override {}
    void PlayMusic() override {}
    void StopMusic() override {}
    bool ScoreQualifies(std::int32_t) override { return false; }
    void EnterHighscore() override {}

private:
    std::uint32_t now_ = 0;
    bool pause_ = false;
};

// Installs the window the game talks to; nullptr puts a QuietWindow back.
void SetGameWindow(GameWindow* window);
GameWindow& Window();

}  // namespace kelmaro
