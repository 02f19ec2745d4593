#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Failure.h"

namespace kelmaro::platform {
class SoundSystem;
}

// Where a scheme's sound files and the music track lie, and how they are
// read. Plain C++.
namespace kelmaro {

// A sound file above this size is refused, so that reading a scheme never
// exhausts memory.
inline constexpr std::size_t MaxSoundFileSize = 16 * 1024 * 1024;

// appDir (ending with the separator), "Sound", the scheme, the event name and
// ".wav", joined with the native separator. An empty scheme gives two
// separators in a row.
std::string SoundFilePath(const std::string& appDir, const std::string& scheme, std::string_view eventName);

// True when the scheme names a folder directly inside "Sound": not "." or
// "..", and no path separator (of either platform) or NUL in it. The empty
// name counts as one: its files lie in "Sound" itself.
bool NamesSchemeFolder(const std::string& scheme);

// Why a file of the game's sounds could not be loaded, as the player is told:
// "Failed to load <path> (File doesn't exist)" for a path that holds no plain
// file, with the system's reason where there is more to say than that nothing
// is there ("Is a directory", "Permission denied"); "Failed to load <path>"
// and the reason for any other failure.
Failure FileMissing(const std::string& path, Words reason = {});
Failure FileUnloadable(const std::string& path, Words reason);

// Reads the file from its first to its last byte, opened for reading only.
// Fails as FileMissing for anything that is not a plain file (a folder), and
// as FileUnloadable for a file that cannot be opened or read, one larger than
// MaxSoundFileSize, one that holds no WAV data the mixer can play, and one
// that plays longer than platform::MaxEffectMinutes.
Result<std::vector<std::uint8_t>> ReadSoundFile(platform::SoundSystem& audio, const std::string& path);

// The music track: appDir's "Music" folder, "Theme.wav", joined with the
// native separator. It may hold a WAV or an OGG file: the mixer goes by the
// content, not by the name.
std::string MusicTrackPath(const std::string& appDir);

// Whether the music track at path looks playable; if not, why not, as a sound
// file's failure: nothing there (FileMissing, also for a folder), a file that
// cannot be opened or read, an empty one, one that is neither a WAV nor an
// OGG file, and a WAV file without a playable format or sound data
// (platform::ReadWavLayout). Only the first bytes and the WAV chunk headers
// are read: the track is streamed while it plays, so a damaged file further
// on is the mixer's to find (MediaPlayer::TrackFailure).
Result<void> CheckMusicTrack(const std::string& path);

}  // namespace kelmaro
