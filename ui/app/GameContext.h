#pragma once
#include <utility>

#include "game/Chance.h"
#include "game/GameState.h"
#include "highscores/HighscoreTable.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/GamePads.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "settings/FileReplace.h"
#include "settings/Options.h"
#include "sound/Sounds.h"
#include "ui/app/GameFiles.h"

namespace kelmaro {

// What the program keeps for its whole run, made once by the entry and handed
// by reference to the parts that need it. The references are the program's
// ties to the world, which tests replace.
struct GameContext {
    GameContext(GameFiles files, const WritabilityCheck& writability, platform::Shell& shell,
                platform::Activation& activation, platform::Clock& clock, platform::Timer& gameTimer,
                platform::Timer& padTimer, Chance& random)
        : Files(std::move(files)),
          Writability(writability),
          Shell(shell),
          Activation(activation),
          Clock(clock),
          GameTimer(gameTimer),
          PadTimer(padTimer),
          Random(random) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    GameFiles Files;                      // the program folder, the settings and the highscore file
    TOptionsRec Options;                  // every setting, read at start-up and changed while playing
    THighscoreTable Highscores;           // the ten best games, read at start-up
    GameState Game;                       // the well, the falling block and the counters
    platform::SoundSystem Audio;          // plays the effects and the music
    SoundBuffers Sounds;                  // the effects of the current sound scheme
    const WritabilityCheck& Writability;  // whether the settings file may be written
    platform::Shell& Shell;               // opens the About dialog's links
    platform::Activation& Activation;     // reports switches to and from other programs
    platform::Clock& Clock;               // the time the game goes by
    platform::Timer& GameTimer;           // wakes the game at its deadlines
    platform::Timer& PadTimer;            // wakes the game pads for a held direction's repeats
    Chance& Random;                       // deals the shapes
    // Where the game pads look for devices: the system's, unless a test
    // gives its own before start-up.
    platform::PadPlaces PadPlaces;
};

}  // namespace kelmaro
