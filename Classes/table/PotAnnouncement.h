#pragma once
// The announcements of a showdown, one per pot, in the order the table tells them: the
// last side pot first and the main pot last, the same in every hand. A pot shared by
// several winners is one announcement with each winner's share (a split pot), not one
// per winner. Made from the winners the session announced, with what each took from
// each pot; node-free, so the scene only shows what this plans.
//
// Departs from what a reader might assume:
//   - A winner line without its pots (WinnerShown::pots empty) is announced alone with its
//     whole take, in the order of the list, after the pots that are known.
//   - The stack an announcement shows is the seat's stack with the pots announced so far:
//     the session has paid every pot already, so the pots still to come are taken off.

#include <cstdint>
#include <vector>

#include "table/TableView.h"

namespace poker {

struct ShareAnnounced {
    int seat = 0;
    std::uint64_t amount = 0;      // taken from this pot
    std::uint64_t stackShown = 0;  // the seat's stack once this pot is paid
    int handType = 0;
    std::uint32_t handValue = 0;
    std::vector<int> cards;
    bool human = false;
};

struct PotAnnouncement {
    static constexpr int kWholeTake = -1;

    int pot = kWholeTake;  // 0 the main pot, 1.. the side pots; kWholeTake: pots not known
    int potCount = 0;      // the pots of the hand that were won
    std::uint64_t amount = 0;           // the chips announced, the sum of the shares
    std::vector<ShareAnnounced> shares; // in the order the winners were listed

    bool isSplit() const { return shares.size() > 1; }

    // The announcements of a showdown's winners, in the order they are told.
    static std::vector<PotAnnouncement> plan(const std::vector<WinnerShown>& winners);
};

}  // namespace poker
