#pragma once
#include <cstdint>
#include "game/BlockRecord.h"
#include "game/GameState.h"
#include "settings/Options.h"
#include "sound/SoundEvent.h"

// Moving, turning, dropping and placing the falling block. The rules decide;
// drawing, sound and chance reach the outside through BlockEngineHooks, which
// the game session provides (and tests replace with recorders).
namespace kelmaro {

class BlockEngineHooks {
public:
    virtual ~BlockEngineHooks() = default;
    virtual void DrawBlock(const TBlockRec& block) = 0;
    virtual void EraseBlock(const TBlockRec& block) = 0;
    virtual void PlaySoundEvent(SoundEvent event) = 0;
    // A uniform random integer from 0 to n - 1.
    virtual int RandomInt(int n) = 0;
};

// Hooks that draw nothing, play nothing and use std::rand.
class SilentHooks : public BlockEngineHooks {
public:
    void DrawBlock(const TBlockRec&) override {}
    void EraseBlock(const TBlockRec&) override {}
    void PlaySoundEvent(SoundEvent) override {}
    int RandomInt(int n) override;
};

// The block operations on one game: its well and its score (placing and
// dropping earn points at its level), with the turning direction read from
// the settings at each turn.
class BlockEngine {
public:
    BlockEngine(GameState& game, const TOptionsRec& options, BlockEngineHooks& hooks)
        : game_(game), options_(options), hooks_(hooks) {}

    // The next shape becomes the falling block at the top and a new next
    // shape is dealt. False when the block does not fit there (the game is
    // over); it is then not drawn.
    bool NewBlock(TBlockRec& block);
    bool BlockFits(const TBlockRec& block, std::int8_t dx, std::int8_t dy) const;
    void MoveBlockLeft(TBlockRec& block);
    void MoveBlockRight(TBlockRec& block);
    void MoveBlockDown(TBlockRec& block);
    void DropBlock(TBlockRec& block);
    void RotateBlock(TBlockRec& block);
    void PlaceBlock(TBlockRec& block);
    bool RotationFree(const TBlockRec& block) const;
    bool RotationHitsWall(const TBlockRec& block) const;
    bool RotationHitsFloor(const TBlockRec& block) const;

    // A random shape from 1 to 7.
    std::uint8_t RandomShape();

private:
    std::uint8_t CellAt(int col, int row) const;
    bool TurnsCounterClockwise() const { return options_.BlockRotation == 1; }
    std::uint8_t TurnedRotation(std::uint8_t rotation) const;
    template <typename CellTest>
    bool AnyExaminedCell(const TBlockRec& block, CellTest test) const;
    bool TurnedBlockCoversStack(const TBlockRec& block, std::uint8_t rotation, std::uint8_t x) const;
    void AddPoints(std::int32_t perLevel);

    GameState& game_;
    const TOptionsRec& options_;
    BlockEngineHooks& hooks_;
};

}  // namespace kelmaro
