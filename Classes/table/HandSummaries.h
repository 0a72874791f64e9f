#pragma once
// Kept hands as the hands list shows them (HandSummary): the human's cards, the board,
// what won, the human's result.

#include "profile/HandSummary.h"
#include "table/HandHistory.h"
#include "table/HandRecord.h"

namespace poker {

HandSummary summarizeHand(const HandRecord& hand);
// A source for the hands dialog reading `history`, which must outlive it.
HandSummarySource handSummarySource(const HandHistory& history);

}  // namespace poker
