#pragma once
// The poker figures of a self-play run as text: one row per seat and one per style (hands,
// VPIP, PFR, 3-bet, aggression factor, went-to-showdown, won-at-showdown, result in big
// blinds per 100 hands with its 95% interval), the table's flop and showdown shares, and
// the difference between each pair of styles with its interval.

#include <string>

#include "ObserverFanOut.h"
#include "ResultTally.h"
#include "SimTable.h"
#include "table/StatsCounter.h"

namespace sim {

struct SimFigures {
    poker::StatsCounter bySeat{poker::StatsCounter::Key::SEAT};
    poker::StatsCounter byStyle{poker::StatsCounter::Key::PROFILE};  // keyed by the style's index
    ResultTally seatResults{ResultTally::Key::SEAT};
    ResultTally styleResults{ResultTally::Key::STYLE};
};

// The observers that fill SimFigures: per seat as the table tells, per style through a fan-out
// keyed by style. Borrows `figures`.
class FigureObservers {
public:
    explicit FigureObservers(SimFigures& figures) : byStyle_(true) {
        bySeat_.add(&figures.bySeat);
        bySeat_.add(&figures.seatResults);
        byStyle_.add(&figures.byStyle);
        byStyle_.add(&figures.styleResults);
    }
    void watch(SimTable& table) {
        table.addObserver(bySeat_);
        table.addObserver(byStyle_);
    }

private:
    ObserverFanOut bySeat_;
    ObserverFanOut byStyle_;
};

std::string formatFigures(const SimFigures& figures);

}  // namespace sim
