/*
 * Groups the winners' takings by pot, from the highest pot number down to 0, then adds the winners
 * listed without pots. Once the order is fixed, a second pass works out the stack to show with
 * each share, which needs the sum of all that seat's shares first. Pots without a share above zero
 * are left out.
 */
#include "table/PotAnnouncement.h"

#include <algorithm>
#include <map>

#include "profile/ChipSum.h"

namespace poker {

namespace {

ShareAnnounced shareOf(const WinnerShown& winner, std::uint64_t amount) {
    ShareAnnounced share;
    share.seat = winner.seat;
    share.amount = amount;
    share.handType = winner.handType;
    share.handValue = winner.handValue;
    share.cards = winner.cards;
    share.human = winner.human;
    return share;
}

}  // namespace

std::vector<PotAnnouncement> PotAnnouncement::plan(const std::vector<WinnerShown>& winners) {
    int lastPot = -1;
    for (const WinnerShown& w : winners) {
        for (const PotTaken& taken : w.pots) lastPot = std::max(lastPot, taken.pot);
    }
    std::vector<PotAnnouncement> planned;
    for (int pot = lastPot; pot >= 0; --pot) {
        PotAnnouncement a;
        a.pot = pot;
        for (const WinnerShown& w : winners) {
            for (const PotTaken& taken : w.pots) {
                if (taken.pot != pot || taken.amount == 0) continue;
                a.shares.push_back(shareOf(w, taken.amount));
                a.amount = addChips(a.amount, taken.amount);
            }
        }
        if (!a.shares.empty()) planned.push_back(std::move(a));
    }
    for (const WinnerShown& w : winners) {
        if (!w.pots.empty() || w.amount == 0) continue;
        PotAnnouncement a;
        a.amount = w.amount;
        a.shares.push_back(shareOf(w, w.amount));
        planned.push_back(std::move(a));
    }

    // Each seat's stack grows pot by pot towards the stack it was paid.
    std::map<int, std::uint64_t> toCome;
    for (const PotAnnouncement& a : planned) {
        for (const ShareAnnounced& s : a.shares) toCome[s.seat] = addChips(toCome[s.seat], s.amount);
    }
    std::map<int, std::uint64_t> paidStack;
    for (const WinnerShown& w : winners) paidStack[w.seat] = w.stackAfter;
    for (PotAnnouncement& a : planned) {
        a.potCount = lastPot + 1;
        for (ShareAnnounced& s : a.shares) {
            // The share leaves toCome before the stack is worked out, so it counts as paid. A seat
            // paid up to 500 with 100 from pot 1 and 200 from pot 0 shows 300, then 500. A stack
            // smaller than what is to come shows 0 instead of wrapping round.
            toCome[s.seat] -= s.amount;
            const std::uint64_t after = paidStack[s.seat];
            s.stackShown = after > toCome[s.seat] ? after - toCome[s.seat] : 0;
        }
    }
    return planned;
}

}  // namespace poker
