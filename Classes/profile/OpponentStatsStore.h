#pragma once
// What the human has seen of each computer opponent, by roster id, in the store (key
// "stats_opponents_json"): the counts behind VPIP, pre-flop raise and went-to-showdown over
// the hands the human was dealt in with it. One JsonCpp compact document, an object of roster
// ids to records whose numbers are decimal text, so 64-bit counts survive. A record that is
// not such a document reads as nothing counted, with one log line, and is written over with
// the next hand.

#include <map>

#include "profile/PokerFigures.h"

namespace poker {

class OpponentStatsStore {
public:
    // Every opponent counted so far; only hands, vpipHands, vpip, pfr, flopsSeen and
    // showdowns of each are kept.
    static std::map<int, PokerFigures> load();
    // One opponent's counts; zero for one never counted.
    static PokerFigures of(int rosterId);
    static void save(const std::map<int, PokerFigures>& figures);
    // Adds one hand's counts per roster id (saturating).
    static void addHand(const std::map<int, PokerFigures>& hand);
    // Back to nothing counted (the statistics' reset).
    static void reset();
};

}  // namespace poker
