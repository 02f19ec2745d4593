#pragma once

// Set before the application object exists: without a display the programs
// draw on Qt's offscreen platform, and sound always goes to SDL's dummy driver.
namespace bench {

void PrepareEnvironment();

// The seconds to run, from the first command-line argument that is a
// positive number; fallback otherwise.
double SecondsFromArguments(int argc, char** argv, double fallback);

// True when the argument list holds flag exactly.
bool HasFlag(int argc, char** argv, const char* flag);

// The class name of the running event dispatcher (which poll loop Qt uses).
const char* EventDispatcherName();

}  // namespace bench
