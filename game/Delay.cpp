#include "game/Delay.h"

#include "platform/Application.h"
#include "platform/Clock.h"

namespace kelmaro {

void Delay(std::uint32_t ms) {
    const std::uint32_t start = platform::GetTickCount();
    for (;;) {
        platform::ProcessMessages();
        // Unsigned subtraction: a wait across the counter's wrap still ends on time.
        const std::uint32_t elapsed = platform::GetTickCount() - start;
        if (elapsed >= ms) return;
        platform::WaitForEvents(ms - elapsed);
    }
}

}  // namespace kelmaro
