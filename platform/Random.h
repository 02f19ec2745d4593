#pragma once

namespace kelmaro::platform {

// Seeds the generator from the clock.
void Randomize();
// A uniform integer from 0 to n - 1 (0 for n below 1).
int RandomInt(int n);

}  // namespace kelmaro::platform
