#pragma once
#include "settings/FileWriteError.h"

namespace kelmaro {

// A write to the settings file that could not be made. The settings file is
// replaced like every other file the game writes, so its failure is the
// general one; the name stays for the settings code and its callers.
using SettingsWriteError = FileWriteError;

}  // namespace kelmaro
