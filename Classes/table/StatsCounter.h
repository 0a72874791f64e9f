#pragma once
// Counts the players' poker statistics (PokerFigures) from the steps of the hands it is
// told of, per seat number or per roster id (the human is id -1). A hand counts once it has
// ended; a hand cut off mid-way counts for nothing.
//
// Definitions: VPIP is any call, bet or raise before the flop other than a posted blind (a
// big blind that checks has not put chips in voluntarily), and a walk (everybody folds to
// the big blind) is no VPIP hand for the big blind. PFR is any raise before the flop. A
// 3-bet chance is a turn before the flop facing exactly one raise; the re-raise is the
// 3-bet. After the flop, bets and raises are aggressive and calls are calls; an all-in
// counts as a raise when it lifts the round's highest bid and as a call otherwise.
// Went to showdown counts the flops seen that reached the showdown; won at showdown, the
// showdowns where the player took a share of a pot.

#include <map>

#include "profile/PokerFigures.h"
#include "table/TableObserver.h"

namespace poker {

class StatsCounter : public TableObserver {
public:
    enum class Key { SEAT, PROFILE };
    explicit StatsCounter(Key key = Key::SEAT) : key_(key) {}

    // The counts of one seat (or roster id); zero counts for one never seen.
    PokerFigures figuresOf(int who) const;
    const std::map<int, PokerFigures>& figures() const { return figures_; }
    // Hands ended, and of those the ones with a flop dealt and with a showdown.
    std::uint64_t tableHands() const { return tableHands_; }
    std::uint64_t tableFlops() const { return tableFlops_; }
    std::uint64_t tableShowdowns() const { return tableShowdowns_; }

    void onHandStarted(const HandStarted& started) override;
    void onAction(const ActionTaken& action) override;
    void onStreet(const StreetDealt& street) override;
    void onShownHand(const ShownHand& shown) override;
    void onPotAwarded(const PotAwarded& pot) override;
    void onHandEnded(const HandEnded& ended) override;

private:
    // One seat's marks during the hand in progress.
    struct SeatMarks {
        int who = 0;
        unsigned long long stackAtStart = 0;
        bool acted = false;       // made a move before the flop other than a blind
        bool vpip = false;
        bool pfr = false;
        bool threeBetChance = false;
        bool threeBet = false;
        bool folded = false;
        bool sawFlop = false;
        bool shown = false;
        bool wonAtShowdown = false;
        std::uint64_t aggressive = 0;
        std::uint64_t calls = 0;
    };

    Key key_;
    std::map<int, PokerFigures> figures_;
    std::map<int, SeatMarks> hand_;  // by seat number, the hand in progress
    bool inHand_ = false;
    int bigBlindSeat_ = -1;
    int preflopRaises_ = 0;
    bool flopDealt_ = false;
    std::uint64_t tableHands_ = 0;
    std::uint64_t tableFlops_ = 0;
    std::uint64_t tableShowdowns_ = 0;
};

}  // namespace poker
