#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmaro::platform {

// SDL's WAV reader allocates the size a chunk claims before it reads what is
// there, so a file of a few hundred bytes whose data chunk claims 4 GB makes
// it ask for 4 GB (and the mixer does the same each time it plays the
// file). What it then plays is only what the file holds.
//
// For RIFF WAVE data with a chunk that claims more bytes than follow it, a
// copy in which that chunk claims exactly the bytes that follow; empty when
// no chunk does (or the data is no RIFF WAVE file). The copy plays as the
// file would: a short data chunk plays what is there.
std::vector<std::uint8_t> WithChunksInsideFile(const std::uint8_t* wav, std::size_t size);

}  // namespace kelmaro::platform
