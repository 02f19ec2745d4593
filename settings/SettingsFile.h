#pragma once
#include <cstdint>
#include <string>

#include "settings/FileReplace.h"
#include "settings/FileWriteError.h"
#include "settings/Options.h"

namespace kelmaro {

// The three moments at which the game touches "Kelmaro.ini". Each opens the
// file at the given path, does its reads or writes and closes it again. The
// settings, their keys and which write carries which are in SettingsTable.h.

// Where the main window's outer top-left corner goes, in screen pixels.
struct WindowPosition {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};

// Sizes from which a first start centres the main window.
struct CentringSizes {
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t WindowWidth = 0;  // outer size as designed
    std::int32_t WindowHeight = 0;
};

// Start-up: reads the window position (returned, applied by the caller even
// when it lies off the screen) and every setting into options. Missing keys
// and values that do not convert give the defaults; nothing is reported.
WindowPosition ReadStartupSettings(const std::string& path, const CentringSizes& sizes, TOptionsRec& options);

// Settings dialog OK: writes every setting (the DialogWrite ones), in one
// replace of the file (the bytes that writing the keys one by one would
// leave). Throws FileWriteError when the file cannot be written; it then
// stays as it was. mayWrite is asked before the replace (the game hands in
// the file system's check; tests look in on the writes through it).
void WriteDialogSettings(const std::string& path, const TOptionsRec& options,
                         const WritabilityCheck& mayWrite = FileSystemCheck());

// Exit: writes the window position, then the ExitWrite settings (the block
// scale and the two sound switches), in one replace like WriteDialogSettings.
void WriteShutdownSettings(const std::string& path, WindowPosition position, const TOptionsRec& options,
                           const WritabilityCheck& mayWrite = FileSystemCheck());

// The block scale the game can draw (15, 20 or 27) nearest to a value read
// from the file; ties go to the smaller one.
std::int32_t NearestBlockScale(std::int32_t value);

}  // namespace kelmaro
