#pragma once
#include <cstdint>
#include <string_view>

#include "base/Words.h"
#include "game/BlockRecord.h"

// What the game shows: the playfield picture, the falling block and the
// preview, the labels, and the menu states that follow the game. Nothing here
// asks, decides or keeps time. The main window implements it; tests use
// stand-ins.
namespace kelmaro {

// The texts of the label over the well, in the game's English; the window
// shows them in the player's language. The countdown's digits are the same
// in every language.
//: Over the well when a game has ended: Arial of 27 pixels, white on the black well, on one line of at most
//: 165 pixels (some 10 characters).
inline constexpr GameText GameOverInfo = KELMARO_TEXT("kelmaro::GameWindow", "Game Over");
//: Over the well while the game is paused: Arial of 27 pixels, white on the black well, on one line of at most
//: 165 pixels (some 10 characters).
inline constexpr GameText PausedInfo = KELMARO_TEXT("kelmaro::GameWindow", "Paused");

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The falling block on the playfield picture.
    virtual void DrawBlock(const TBlockRec& block) = 0;
    virtual void EraseBlock(const TBlockRec& block) = 0;

    // The playfield picture.
    virtual void ClearField() = 0;  // all black
    virtual void ShowField() = 0;   // puts the latest drawing on screen
    // Moves the picture of rows 0..row-1 down for the k-th of the block
    // scale's steps of a smooth removal (one pixel each where the cells drawn
    // have the block scale's size, the cell's share otherwise), and blackens
    // what it uncovers.
    virtual void ScrollFieldPixel(int row, int k) = 0;
    // Moves the picture of rows 0..row-1 down by one whole row at once.
    virtual void ScrollFieldRow(int row) = 0;
    // Counts full repaints of the field from the grid (a change of block scale).
    virtual unsigned FieldRepaintCount() const = 0;
    virtual void DrawNextBlock(const TBlockRec& block) = 0;

    // The labels.
    virtual void ShowInfo(std::string_view text) = 0;  // GameOverInfo, PausedInfo, "3", ... in English
    virtual void HideInfo() = 0;
    virtual void ShowScore(std::int32_t score, std::int32_t lines) = 0;
    // The level and the scoring table: placing a block, then 1 to 4 rows.
    virtual void ShowLevel(std::int32_t level, std::int32_t placePoints, const std::int32_t (&rowPoints)[4]) = 0;

    // Menu states: the Pause item's check mark shows the pause.
    virtual void SetPauseChecked(bool checked) = 0;
    virtual void EnableGameItems(bool enabled) = 0;  // Pause and End
};

}  // namespace kelmaro
