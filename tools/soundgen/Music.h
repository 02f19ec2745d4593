#pragma once
#include "Synth.h"

namespace soundgen {

// The game's music: eight bars in A minor at 120 beats per minute (16 s)
// that loop without a seam: what rings on past the last bar is folded back
// onto the first.
Samples MusicLoop();

}  // namespace soundgen
