#pragma once
#include <string>

namespace bench {

// Call before the application object exists: without a display the programs
// draw on Qt's offscreen platform, and sound always goes to SDL's dummy
// driver. --scale-factor=F sets QT_SCALE_FACTOR=F (2: every window drawn at
// twice its size, as on a doubled screen).
void PrepareEnvironment(int argc, char** argv);

// The value of an argument written --name=value; fallback when there is none
// or it is not a number.
double OptionValue(int argc, char** argv, const char* name, double fallback);

// The scale factor the windows are drawn at (1 unless --scale-factor asks).
double ScaleFactor(int argc, char** argv);

// Writes a highscore file into the game folder that no benchmark game can
// reach, so that a game over never opens the name prompt.
void WriteUnreachableHighscores(const std::string& appDir);

// The first command-line argument that is a positive number (seconds to run,
// or repeats); fallback otherwise.
double NumberFromArguments(int argc, char** argv, double fallback);

// True when the argument list holds flag exactly.
bool HasFlag(int argc, char** argv, const char* flag);

// The text after "--name=" of the first such argument; empty when there is none.
std::string OptionText(int argc, char** argv, const char* name);

// The class name of the running event dispatcher (which poll loop Qt uses).
const char* EventDispatcherName();

}  // namespace bench
