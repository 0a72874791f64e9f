#pragma once
// The self-play's hand history (--history FILE): every hand recorded from the table's
// events, written to FILE in the hand-history text format at the end of the run, then read
// back and checked: each hand must add up (HandHistoryChecker) and end on the stacks the
// game recorded for it.

#include <string>
#include <vector>

#include "table/HandRecord.h"
#include "table/HandRecordBuilder.h"

namespace sim {

class SimHistory {
public:
    explicit SimHistory(std::string path);

    poker::TableObserver& observer() { return builder_; }
    // Writes and checks the file; false when it could not be written or a hand did not
    // check. `report` says what was done, with the first problems found.
    bool finish(std::string& report);

private:
    std::string path_;
    std::vector<poker::HandRecord> hands_;
    poker::HandRecordBuilder builder_;
};

}  // namespace sim
