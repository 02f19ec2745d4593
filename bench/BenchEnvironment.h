#pragma once

namespace bench {

// Call before the application object exists: without a display the programs
// draw on Qt's offscreen platform, and sound always goes to SDL's dummy
// driver. The flag --unix-dispatcher sets QT_NO_GLIB=1, so that Qt sleeps in
// its own ppoll-based event dispatcher instead of GLib's.
void PrepareEnvironment(int argc, char** argv);

// The first command-line argument that is a positive number (seconds to run,
// or repeats); fallback otherwise.
double NumberFromArguments(int argc, char** argv, double fallback);

// True when the argument list holds flag exactly.
bool HasFlag(int argc, char** argv, const char* flag);

// The class name of the running event dispatcher (which poll loop Qt uses).
const char* EventDispatcherName();

}  // namespace bench
