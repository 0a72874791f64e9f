/*
 * Credits the seats and totals the payout in one pass; a line without a seat adds to neither, so
 * 50 seated and 30 unseated return 50.
 */
#include "engine/Payout.h"

#include "engine/Player.h"
#include "profile/ChipSum.h"

namespace poker {

unsigned long long payWinners(const std::vector<Winner>& winners) {
    unsigned long long paid = 0;
    for (const Winner& winner : winners) {
        if (!winner.player) continue;
        winner.player->cash = addChips(winner.player->cash, winner.amount);
        paid = addChips(paid, winner.amount);
    }
    return paid;
}

}  // namespace poker
