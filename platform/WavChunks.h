#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Words.h"

// The chunks of RIFF WAVE files, as far as the game must know them to keep
// SDL and its mixer from tripping over hostile ones.
namespace kelmaro::platform {

// SDL's WAV reader allocates the size a chunk claims before it reads what is
// there, so a file of a few hundred bytes whose data chunk claims 4 GB makes
// it ask for 4 GB (and the mixer does the same each time it plays the
// file). What it then plays is only what the file holds.
//
// For RIFF WAVE data (or data that starts with "WAVE" and its chunks, which
// SDL reads too) with a chunk that claims more bytes than follow it, a copy
// in which that chunk claims exactly the bytes that follow; empty when no
// chunk does (or the data is neither). The copy plays as the file would: a
// short data chunk plays what is there.
std::vector<std::uint8_t> WithChunksInsideFile(const std::uint8_t* wav, std::size_t size);

// Where a WAV file keeps the two chunks a player needs: the format and the
// sound data.
struct WavLayout {
    std::vector<std::uint8_t> format;  // the format chunk's bytes
    std::uint64_t dataAt = 0;          // where the sound data starts in the file
    std::uint64_t dataBytes = 0;       // the bytes of it that the file holds (a cut-short file holds fewer)
    Words problem;                     // why the file cannot be played; empty when it can
};

// Reads the layout from the chunk headers of the open file (a RIFF WAVE file
// or not), leaving every other chunk unread. Problems: no WAV file, no format
// chunk or a damaged one, a format that SDL cannot convert (no channels or
// more than eight, a rate of 0 or above 4 MHz), and no sound data.
WavLayout ReadWavLayout(std::FILE* file);

}  // namespace kelmaro::platform
