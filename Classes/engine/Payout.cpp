/*
 * Credits each amount straight to its seat's stack, so a second call with the same list pays
 * again.
 */
#include "engine/Payout.h"

#include "engine/Player.h"

namespace poker {

unsigned long long payWinners(const std::vector<Winner>& winners) {
    unsigned long long paid = 0;
    for (const Winner& winner : winners) {
        if (!winner.player) continue;
        winner.player->cash += winner.amount;
        paid += winner.amount;
    }
    return paid;
}

}  // namespace poker
