#pragma once
// Screenshot pages of the seat widget and the pot panel, on the game's generated assets.

#include "stage/scene/Scene.h"

namespace shots {

// Nine seats round the table in every look, with roles, bets, words and the pot.
stage::Scene* seatTablePage();
// Each look side by side, short amounts on the left side of the table and long ones
// (up to 2^64 - 1) with mirrored avatars on the right side.
stage::Scene* seatLooksPage();
// The "Your avatar" / "Your chips" hints on a left and a right seat.
stage::Scene* seatHintsPage();
// Pot panels: one pot, side pots open and closed, paying out, long amounts.
stage::Scene* potPage();

}  // namespace shots
