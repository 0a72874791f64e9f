#pragma once
// A computer seat's weights of each opponent that acted this hand (see OpponentWeights),
// kept in seat-number order (then by address, should two seats share a number), so the
// opponents are visited in the same order whatever the seats' addresses: the mean strength
// sums in that order, and another order can round to another decision.
//
// A short list in place of a map: a table has at most nine seats, an opponent is found by
// a scan, and clearing keeps the storage, so a hand's updates allocate nothing once the
// list has held a full table. The opponents are borrowed: the seats outlive their entries
// (a leaving seat is erased from every list before it goes).

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/OpponentWeights.h"

namespace poker {

class Player;

class OpponentWeightsBySeat {
public:
    using Entry = std::pair<Player*, OpponentWeights>;

    OpponentWeightsBySeat();

    // The weights of `opponent`, added with every weight 1.0 when it has none yet.
    OpponentWeights& operator[](Player* opponent);
    // The weights of `opponent`, or null when it has none.
    const OpponentWeights* find(const Player* opponent) const;
    // The weights of `opponent`, which must have some (a broken precondition is logged and
    // gives uniform weights).
    const OpponentWeights& at(const Player* opponent) const;
    std::size_t count(const Player* opponent) const { return find(opponent) ? 1 : 0; }

    void erase(const Player* opponent);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // In seat order.
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace poker
