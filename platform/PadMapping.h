#pragma once
#include <cstdint>

#include "platform/VirtualKeys.h"

// What a game pad's controls mean to the game: pure decisions, values out.
//
// A pad gives the game's actions as the design's own key codes, the codes
// that the game's default keys give: the left stick and the d-pad act as the
// arrow keys, the south button turns as Up does, the west button drops as
// Space does, and Start pauses and resumes as P does, or starts a new game as
// F1 does when none runs. Keys that a player rebinds change what the keyboard
// sends, never these codes: the pad gives actions, not letters.
namespace kelmaro::platform {

// The controls the game reads, by their place in the standard layout that SDL
// maps every pad it knows to: South is A on an Xbox pad and Cross on a
// PlayStation pad, West is X and Square.
enum class PadButton { DPadLeft, DPadRight, DPadUp, DPadDown, South, West, Start };

// The key code a press of the button gives (0: none). Start gives P while a
// game runs, paused or not (it pauses and resumes), and F1 while none runs (a
// new game, which asks nothing then): so the pad never asks to replace a
// running game.
std::uint16_t KeyForButton(PadButton button, bool gameRunning);

// Whether the key repeats while the control is held: the directions do, as
// held arrow keys do; turning, dropping and Start act once per press.
bool RepeatsWhileHeld(PadButton button);

// Where the left stick points, as one of the four directions or none.
enum class StickDirection { None, Left, Right, Up, Down };

// A stick rests near its centre but seldom on it, and wobbles a little when
// held: a direction engages once the stick leans past half its travel and
// holds until the stick comes back inside 40 % of it. The direction is that of
// the axis leaning most, so a diagonal gives one direction, not two; a held
// direction gives way to the other axis only once that one leans clearly
// further (by an eighth of the travel), so that a stick held near the diagonal
// does not flicker between the two.
constexpr int StickEngageAt = 16384;
constexpr int StickReleaseBelow = 13107;
constexpr int StickTurnMargin = 4096;

// x and y as SDL gives them: -32768 to 32767, negative x left, negative y up.
StickDirection StickDirectionFor(int x, int y, StickDirection held);

// The key a stick direction acts as (0 for none).
std::uint16_t KeyForStick(StickDirection direction);

}  // namespace kelmaro::platform
