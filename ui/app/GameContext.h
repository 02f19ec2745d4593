#pragma once
#include <utility>

#include "highscores/HighscoreTable.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "settings/FileReplace.h"
#include "settings/Options.h"
#include "sound/Sounds.h"
#include "ui/app/GameFiles.h"

namespace kelmaro {

// What the program keeps for its whole run, made once by the entry and handed
// by reference to the windows that need it.
struct GameContext {
    GameContext(GameFiles files, const WritabilityCheck& writability, platform::Shell& shell,
                platform::Activation& activation, platform::Clock& clock)
        : Files(std::move(files)), Writability(writability), Shell(shell), Activation(activation), Clock(clock) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    GameFiles Files;                      // the program folder, the settings and the highscore file
    TOptionsRec Options;                  // every setting, read at start-up and changed while playing
    THighscoreTable Highscores;           // the ten best games, read at start-up
    platform::SoundSystem Audio;          // plays the effects and the music
    SoundBuffers Sounds;                  // the effects of the current sound scheme
    platform::Random Random;              // deals the shapes
    const WritabilityCheck& Writability;  // whether the settings file may be written
    platform::Shell& Shell;               // opens the About dialog's links
    platform::Activation& Activation;     // reports switches to and from other programs
    platform::Clock& Clock;               // the time the game goes by
};

}  // namespace kelmaro
