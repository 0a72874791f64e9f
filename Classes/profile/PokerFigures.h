#pragma once
// One player's poker statistics as counts: what VPIP, pre-flop raise, 3-bet, aggression,
// went-to-showdown and won-at-showdown are made of, and the chips won or lost. Every count
// is 64-bit and saturates instead of wrapping; the shares are computed from the counts.

#include <cstdint>
#include <limits>

namespace poker {

struct PokerFigures {
    std::uint64_t hands = 0;            // hands dealt in and finished
    std::uint64_t vpipHands = 0;        // of those, the ones that count for VPIP (a walk does not)
    std::uint64_t vpip = 0;             // put chips in voluntarily before the flop
    std::uint64_t pfr = 0;              // raised before the flop
    std::uint64_t threeBetChances = 0;  // faced exactly one raise before the flop and could act
    std::uint64_t threeBets = 0;        // re-raised it
    std::uint64_t aggressiveActs = 0;   // bets and raises after the flop
    std::uint64_t calls = 0;            // calls after the flop
    std::uint64_t flopsSeen = 0;
    std::uint64_t showdowns = 0;        // of the flops seen, reached the showdown
    std::uint64_t showdownsWon = 0;     // won chips at a showdown
    std::int64_t netChips = 0;          // chips won less chips lost

    // Adds every count of `other` (saturating).
    void addAll(const PokerFigures& other) {
        add(hands, other.hands);
        add(vpipHands, other.vpipHands);
        add(vpip, other.vpip);
        add(pfr, other.pfr);
        add(threeBetChances, other.threeBetChances);
        add(threeBets, other.threeBets);
        add(aggressiveActs, other.aggressiveActs);
        add(calls, other.calls);
        add(flopsSeen, other.flopsSeen);
        add(showdowns, other.showdowns);
        add(showdownsWon, other.showdownsWon);
        add(netChips, other.netChips);
    }
    bool operator==(const PokerFigures&) const = default;

    // Shares in percent (0 when there is nothing to divide by) and the aggression factor.
    double vpipPercent() const { return percent(vpip, vpipHands); }
    double pfrPercent() const { return percent(pfr, vpipHands); }
    double threeBetPercent() const { return percent(threeBets, threeBetChances); }
    double wentToShowdownPercent() const { return percent(showdowns, flopsSeen); }
    double wonAtShowdownPercent() const { return percent(showdownsWon, showdowns); }
    // (bets + raises) / calls after the flop; the count of bets and raises when there was no call.
    double aggressionFactor() const {
        return calls == 0 ? static_cast<double>(aggressiveActs)
                          : static_cast<double>(aggressiveActs) / static_cast<double>(calls);
    }

    static void add(std::uint64_t& counter, std::uint64_t amount = 1) {
        counter = amount > std::numeric_limits<std::uint64_t>::max() - counter
                      ? std::numeric_limits<std::uint64_t>::max()
                      : counter + amount;
    }
    static void add(std::int64_t& counter, std::int64_t amount) {
        if (amount > 0 && counter > std::numeric_limits<std::int64_t>::max() - amount) {
            counter = std::numeric_limits<std::int64_t>::max();
        } else if (amount < 0 && counter < std::numeric_limits<std::int64_t>::min() - amount) {
            counter = std::numeric_limits<std::int64_t>::min();
        } else {
            counter += amount;
        }
    }

private:
    static double percent(std::uint64_t part, std::uint64_t whole) {
        return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    }
};

}  // namespace poker
