#pragma once
// Stand-ins for what a game session shows, hears and deals: a window that
// shows nothing, a sound that plays nothing, and shapes the test chooses.
// Tests derive their recorders from them.
#include <cstdint>
#include <deque>
#include <ostream>
#include <string_view>

#include "game/Chance.h"
#include "game/GameSound.h"
#include "game/GameWindow.h"

namespace kelmaro::testing_support {

// One drawing of the falling block, as recorders note it: when, where and
// how it was turned.
struct Drawn {
    std::uint32_t at;
    int x, y, rotation;
    bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{at " << d.at << " x " << d.x << " y " << d.y << " rot " << d.rotation << "}";
}

class QuietWindow : public GameWindow {
public:
    void DrawBlock(const TBlockRec&) override {}
    void EraseBlock(const TBlockRec&) override {}
    void ClearField() override {}
    void ShowField() override {}
    void ScrollFieldPixel(int, int) override {}
    void ScrollFieldRow(int) override {}
    unsigned FieldRepaintCount() const override { return 0; }
    void DrawNextBlock(const TBlockRec&) override {}
    void ShowInfo(std::string_view) override {}
    void HideInfo() override {}
    void ShowScore(std::int32_t, std::int32_t) override {}
    void ShowLevel(std::int32_t, std::int32_t, const std::int32_t (&)[4]) override {}
    void SetPauseChecked(bool) override {}
    void EnableGameItems(bool) override {}
};

class QuietSound : public GameSound {
public:
    void PlaySoundEvent(SoundEvent) override {}
    void PlayMusic() override {}
    void StopMusic() override {}
};

// Deals the shapes (1 to 7) in `shapes`, then defaultShape every time.
class DealtShapes : public Chance {
public:
    std::deque<int> shapes;
    int defaultShape = 1;

    void Randomize() override {}
    int RandomInt(int n) override {
        int shape = defaultShape;
        if (!shapes.empty()) {
            shape = shapes.front();
            shapes.pop_front();
        }
        return n == 7 ? shape - 1 : 0;
    }
};

}  // namespace kelmaro::testing_support
