#pragma once
// Paying a showdown: the game reports its winners and leaves the chips to the display, which
// credits them with this one function (the game pays only a fold win itself).

#include <vector>

#include "engine/Winner.h"

namespace poker {

// Adds every winner's amount to its seat's stack, in list order (a seat that takes several
// pots is credited once per line). Lines without a seat are skipped. Returns the chips paid.
unsigned long long payWinners(const std::vector<Winner>& winners);

}  // namespace poker
