// Placing the main window by its frame: what to do once the window system
// tells where the client area stands and how large the frame is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/window/FramePlacement.h"

namespace kelmaro {
namespace {

struct FrameCase {
    const char* name;
    QPoint corner;  // where the frame's top-left belongs
    QPoint client;
    QMargins frame;
    FrameAction action;
    QPoint movedTo;  // for MoveClient
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class FrameSteps : public ::testing::TestWithParam<FrameCase> {};

// The saved corner of most cases, and a frame of a title bar 20 high with a
// border of 1 around.
constexpr QPoint Corner(100, 80);
const QMargins Titled(1, 20, 1, 1);

TEST_P(FrameSteps, FollowTheClientAreaAndTheFrame) {
    const FrameStep step = NextFrameStep(GetParam().corner, GetParam().client, GetParam().frame);
    EXPECT_EQ(step.action, GetParam().action);
    if (GetParam().action == FrameAction::MoveClient) {
        EXPECT_EQ(step.client, GetParam().movedTo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FramePlacement, FrameSteps,
    ::testing::Values(
        // Mapped but not framed yet (or no window manager): nothing to tell.
        FrameCase{"NoFrameYet", Corner, Corner, QMargins(), FrameAction::Wait, {}},
        // The window manager placed the client area at the corner.
        FrameCase{"ClientAtTheCorner", Corner, Corner, Titled, FrameAction::MoveClient, QPoint(101, 100)},
        // It placed the frame there, as asked.
        FrameCase{"FrameAtTheCorner", Corner, QPoint(101, 100), Titled, FrameAction::Done, {}},
        // On its way while the window manager frames it, or put elsewhere by
        // the player: not moved.
        FrameCase{"Elsewhere", Corner, QPoint(400, 300), Titled, FrameAction::Wait, {}},
        // Only a border right and below: the corners coincide.
        FrameCase{"FrameOnlyRightAndBelow", Corner, Corner, QMargins(0, 0, 4, 4), FrameAction::Wait, {}},
        // A saved place on a monitor left of and above the primary one.
        FrameCase{"NegativeCorner", QPoint(-1280, -40), QPoint(-1280, -40), Titled, FrameAction::MoveClient,
                  QPoint(-1279, -20)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelmaro
