#include "game/Delay.h"

#include "game/GameWindow.h"

namespace kelmaro {

void Delay(std::uint32_t ms) { DelayFrom(Window().TickCount(), ms); }

void DelayFrom(std::uint32_t start, std::uint32_t ms) {
    GameWindow& window = Window();
    for (;;) {
        window.ProcessMessages();
        // Unsigned subtraction: a wait across the counter's wrap still ends on time.
        const std::uint32_t elapsed = window.TickCount() - start;
        if (elapsed >= ms) return;
        window.WaitForEvents(ms - elapsed);
    }
}

}  // namespace kelmaro
