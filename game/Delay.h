#pragma once
#include <cstdint>

namespace kelmaro {

// Waits at least ms milliseconds by the tick count, dispatching every waiting
// event at least once and sleeping in between (never spinning). Handlers
// that the dispatch runs (keys, menu commands, even a whole new game) run
// inside this call.
void Delay(std::uint32_t ms);

// The same wait counted from start, a tick count read earlier: it ends once
// ms have passed since start, or after one dispatch when they already have.
void DelayFrom(std::uint32_t start, std::uint32_t ms);

}  // namespace kelmaro
