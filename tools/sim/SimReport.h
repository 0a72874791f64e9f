#pragma once
// The poker figures of a self-play run as text: one row per seat and one per style (hands,
// VPIP, PFR, 3-bet, aggression factor, went-to-showdown, won-at-showdown, result in big
// blinds per 100 hands with its 95% interval), the table's flop and showdown shares, and
// the difference between each pair of styles with its interval.

#include <string>

#include "ResultTally.h"
#include "table/StatsCounter.h"

namespace sim {

struct SimFigures {
    poker::StatsCounter bySeat{poker::StatsCounter::Key::SEAT};
    poker::StatsCounter byStyle{poker::StatsCounter::Key::PROFILE};  // keyed by the style's index
    ResultTally seatResults{ResultTally::Key::SEAT};
    ResultTally styleResults{ResultTally::Key::STYLE};
};

std::string formatFigures(const SimFigures& figures);

}  // namespace sim
