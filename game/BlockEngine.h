#pragma once
#include <cstdint>

#include "game/BlockRecord.h"
#include "sound/SoundEvent.h"

// Moving, turning, dropping and placing the falling block. The rules decide;
// drawing, sound and chance reach the outside through BlockEngineHooks, which
// the main window installs (and tests replace with recorders).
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

// nullptr restores hooks that draw nothing, play nothing and use std::rand.
void SetBlockEngineHooks(BlockEngineHooks* hooks);
BlockEngineHooks& Hooks();

void NewBlock(TBlockRec& block);
bool BlockFits(const TBlockRec& block, std::int8_t dx, std::int8_t dy);
void MoveBlockLeft(TBlockRec& block);
void MoveBlockRight(TBlockRec& block);
void MoveBlockDown(TBlockRec& block);
void DropBlock(TBlockRec& block);
void RotateBlock(TBlockRec& block);
void PlaceBlock(TBlockRec& block);
bool RotationFree(const TBlockRec& block);
bool RotationHitsWall(const TBlockRec& block);
bool RotationHitsFloor(const TBlockRec& block);

// A random shape from 1 to 7.
std::uint8_t RandomShape();

}  // namespace kelmaro
