#include "game/Delay.h"

#include "game/GameWindow.h"

namespace kelmaro {

void Delay(std::uint32_t ms) {
    GameWindow& window = Window();
    const std::uint32_t start = window.TickCount();
    for (;;) {
        window.ProcessMessages();
        // Unsigned subtraction: a wait across the counter's wrap still ends on time.
        const std::uint32_t elapsed = window.TickCount() - start;
        if (elapsed >= ms) return;
        window.WaitForEvents(ms - elapsed);
    }
}

}  // namespace kelmaro
