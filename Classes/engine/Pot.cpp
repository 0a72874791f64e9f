#include "engine/Pot.h"

#include <algorithm>
#include <string>

#include "engine/Player.h"
#include "profile/ChipSum.h"
#include "stage/base/Log.h"

namespace poker {

std::vector<std::uint64_t> amountsOf(const std::vector<Pot>& pots) {
    std::vector<std::uint64_t> amounts;
    amounts.reserve(pots.size());
    for (const Pot& pot : pots) amounts.push_back(pot.amount);
    return amounts;
}

bool Pot::hasPlayer(Player* player) const {
    return std::find(players.begin(), players.end(), player) != players.end();
}

void Pot::addPlayer(Player* player) {
    if (!hasPlayer(player)) players.push_back(player);
}

void Pot::addContributor(Player* player) {
    if (std::find(contributors.begin(), contributors.end(), player) == contributors.end()) contributors.push_back(player);
}

namespace {

// The next all-in level down from `previousCap` (the top one when it is 0); 0 when none is left.
unsigned long long nextAllInLevel(const std::vector<Bid>& bids, unsigned long long previousCap) {
    unsigned long long cap = 0;
    for (const Bid& bid : bids) {
        if (bid.action != ALL_IN) continue;
        if (previousCap != 0 && bid.amount >= previousCap) continue;
        cap = std::max(cap, bid.amount);
    }
    return cap;
}

}  // namespace

bool Pot::putBids(std::vector<Bid> bids, std::vector<Pot>& newPots) {
    const bool anyAllIn =
        std::any_of(bids.begin(), bids.end(), [](const Bid& bid) { return bid.action == ALL_IN; });
    if (!anyAllIn) {
        for (const Bid& bid : bids) {
            amount = addChips(amount, bid.amount);
            if (bid.amount != 0) addContributor(bid.player);
            if (bid.action != FOLD) addPlayer(bid.player);
        }
        return false;
    }

    unsigned long long previousCap = 0;
    for (;;) {
        const unsigned long long cap = nextAllInLevel(bids, previousCap);
        const bool peeled = cap != 0;
        if (peeled) {
            Pot side;
            for (Bid& bid : bids) {
                if (bid.amount <= cap) continue;
                side.amount = addChips(side.amount, bid.amount - cap);
                side.addContributor(bid.player);
                // Folded chips above the level go in; folded seats cannot win it.
                if (bid.action != FOLD) side.addPlayer(bid.player);
                bid.amount = cap;
            }
            if (side.amount != 0) newPots.insert(newPots.begin(), side);
            previousCap = cap;
        }

        unsigned long long top = 0;
        for (const Bid& bid : bids) top = std::max(top, bid.amount);
        const bool level = std::all_of(bids.begin(), bids.end(), [top](const Bid& bid) {
            return bid.action == FOLD || bid.amount == top;
        });

        if (level) {
            for (const Bid& bid : bids) {
                if (bid.action != FOLD) addPlayer(bid.player);
                if (bid.amount != 0) addContributor(bid.player);
                amount = addChips(amount, bid.amount);
            }
            // The next round goes into the last pot. When a seat all in for that pot's level
            // is among its players (this pot, or the top side pot when the largest bid was
            // itself an all-in), the pot is capped and the next round needs an open one.
            const Pot& last = newPots.empty() ? *this : newPots.back();
            const bool capped = std::any_of(bids.begin(), bids.end(), [&last](const Bid& bid) {
                return bid.action == ALL_IN && last.hasPlayer(bid.player);
            });
            if (capped) newPots.push_back(Pot{});
            return true;
        }
        if (!peeled) return true;
    }
}

void Pot::debugPrint() const {
    std::string ids;
    for (const Player* player : players) ids += std::to_string(player->id) + ", ";
    stage::log("pot %lld, players: %s", static_cast<long long>(amount), ids.c_str());
}

}  // namespace poker
