#pragma once
// A main or side pot and the collection of a finished betting round into the pots.
// A pot without players is legal: it is the open pot that receives the next round after
// an all-in. The players it points at are borrowed for the hand.

#include <cstdint>
#include <vector>

#include "engine/Bid.h"

namespace poker {

class Player;

class Pot {
public:
    unsigned long long amount = 0;
    std::vector<Player*> players;  // in order of first contribution, no duplicates
    // Every seat with chips in the pot, folded ones too (`players` names only those that
    // can win it); in order of first contribution, no duplicates.
    std::vector<Player*> contributors;

    bool hasPlayer(Player* player) const;
    // Appends `player` unless it is already listed.
    void addPlayer(Player* player);
    // Appends `player` to the contributors unless it is already listed.
    void addContributor(Player* player);

    // Collects a finished round (at most one bid per seat, in the order the seats first bid)
    // into this pot, the open one. When a bid is all in, side pots are peeled off one
    // all-in level at a time and handed back in `newPots`, lowest level first, for the
    // caller to append after this pot; when the top one is capped by an all-in, an empty
    // open pot for the next round ends the list. Returns false (and leaves `newPots`
    // alone) when no bid was all in.
    bool putBids(std::vector<Bid> bids, std::vector<Pot>& newPots);

    // One diagnostic line: "pot <amount>, players: <id>, <id>, ".
    void debugPrint() const;
};

// The pots' amounts in the same order, for a display that shows only those.
std::vector<std::uint64_t> amountsOf(const std::vector<Pot>& pots);

}  // namespace poker
