#pragma once
// The human's lifetime poker statistics in the store (key "stats_poker_json"): the counts
// of PokerFigures, the seconds played and the time counting began, as one JsonCpp compact
// document with every number as decimal text, so 64-bit counts survive. A record that is
// not such a document reads as a fresh one, with one log line, and is written over with
// the next hand.

#include <cstdint>

#include "profile/PokerFigures.h"

namespace poker {

struct StoredPokerStats {
    PokerFigures figures;
    std::uint64_t secondsPlayed = 0;
    std::int64_t since = 0;  // seconds since the epoch of the first hand counted; 0: none yet
    // The result in thousandths of each hand's big blind (stakes change between hands).
    std::int64_t netMilliBlinds = 0;

    // Hands per hour played; 0 before a minute has been counted.
    double handsPerHour() const;
    // The result in big blinds per 100 hands.
    double bigBlindsPer100() const;
    bool operator==(const StoredPokerStats&) const = default;
};

class PokerStatsStore {
public:
    static StoredPokerStats load();
    static void save(const StoredPokerStats& stats);
    // Adds one hand's counts and its result in thousandths of its big blind, played for
    // `seconds`, starting the count at `now` if none ran.
    static void addHand(const PokerFigures& hand, std::int64_t milliBlinds, std::uint64_t seconds, std::int64_t now);
    // Back to nothing counted (the statistics' reset).
    static void reset();
};

}  // namespace poker
