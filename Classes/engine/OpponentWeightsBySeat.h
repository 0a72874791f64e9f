#pragma once
// A computer seat's weights of each opponent that acted this hand (see OpponentWeights),
// kept in seat-number order (then by address, should two seats share a number), so the
// opponents are visited in the same order whatever the seats' addresses: the mean strength
// sums in that order, and another order can round to another decision.
//
// A short list in place of a map, held in the seat itself for a full table's eight
// opponents (more move it to the heap): an opponent is found by a scan, and a hand's
// updates allocate nothing. The opponents are borrowed: the seats outlive their entries
// (a leaving seat is erased from every list before it goes).

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/OpponentWeights.h"

namespace poker {

class Player;

class OpponentWeightsBySeat {
public:
    using Entry = std::pair<Player*, OpponentWeights>;

    OpponentWeightsBySeat() = default;
    OpponentWeightsBySeat(const OpponentWeightsBySeat&) = delete;
    OpponentWeightsBySeat& operator=(const OpponentWeightsBySeat&) = delete;

    // The weights of `opponent`, added with every weight 1.0 when it has none yet.
    OpponentWeights& operator[](Player* opponent);
    // The weights of `opponent`, or null when it has none.
    const OpponentWeights* find(const Player* opponent) const;
    // The weights of `opponent`, which must have some (a broken precondition is logged and
    // gives uniform weights).
    const OpponentWeights& at(const Player* opponent) const;
    std::size_t count(const Player* opponent) const { return find(opponent) ? 1 : 0; }

    void erase(const Player* opponent);
    void clear();
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // In seat order.
    const Entry* begin() const { return data(); }
    const Entry* end() const { return data() + size_; }

private:
    static constexpr std::size_t kHeld = 8;  // a full table's opponents

    const Entry* data() const { return spilled_.empty() ? held_.data() : spilled_.data(); }
    Entry* data() { return spilled_.empty() ? held_.data() : spilled_.data(); }

    std::array<Entry, kHeld> held_;
    std::vector<Entry> spilled_;  // every entry, once there are more than kHeld
    std::size_t size_ = 0;
};

}  // namespace poker
