#pragma once
#include "highscores/HighscoreTable.h"
#include "sound/Sounds.h"
#include "ui/GameFiles.h"

namespace kelmaro {

// What the program keeps for its whole run, made once by the entry and handed
// by reference to the windows that need it.
struct GameContext {
    explicit GameContext(GameFiles files) : Files(std::move(files)) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    GameFiles Files;             // the program folder, the settings and the highscore file
    THighscoreTable Highscores;  // the ten best games, read at start-up
    SoundBuffers Sounds;         // the effects of the current sound scheme
};

}  // namespace kelmaro
