#pragma once
// The hand history of one table: a HandRecordBuilder that writes each hand of the table it
// observes to the hands table as the hand ends (HandHistory), and a hand still open when
// it goes (the table left or thrown away) as unfinished. The game's table session owns one
// (TableSession::Options::keepHistory).
//
// Borrows the hands table, which must outlive it. Main thread only.

#include "profile/HandsTable.h"
#include "table/HandHistory.h"
#include "table/HandRecordBuilder.h"

namespace poker {

class TableHistory {
public:
    explicit TableHistory(HandsTable& table) : history_(table), builder_(history_.sink()) {}

    TableObserver& observer() { return builder_; }
    const HandHistory& history() const { return history_; }

private:
    HandHistory history_;
    HandRecordBuilder builder_;  // after the history it writes to, so it goes first
};

}  // namespace poker
