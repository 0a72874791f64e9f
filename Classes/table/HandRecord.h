#pragma once
// One hand as the history keeps it: who sat where with what, every card, every move in
// order, the pots and who won them, and every stack at the end. A plain value: built by
// HandRecordBuilder from a table's events, stored as JSON (HandRecordJson), written out as text
// (HandHistoryWriter).
//
// What a reader might not assume:
//   - Every seat's hole cards are kept, shown down or not; `shown` says which a history may
//     show to the player.
//   - `number` is the game's own hand number, given when the hand is stored (0 before);
//     `sessionHand` is the table session's count, restarted each run.
//   - An unfinished hand (cut off when the table was left) holds what happened up to then;
//     its end stacks are the stacks after the last move, so the chip flow still adds up.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/HandEvents.h"

namespace poker {

struct SeatRecord {
    int seat = 0;
    std::string name;
    int profileId = -1;
    std::string style;
    int avatar = 0;  // the seat's picture; 0 in records kept before pictures were
    bool human = false;
    unsigned long long startStack = 0;
    unsigned long long endStack = 0;
    int cards[2] = {-1, -1};
    bool shown = false;  // reached the showdown and showed these cards
};

struct HandRecord {
    // The version of the stored form (HandRecordJson); a stored record of another version
    // is not read.
    static constexpr int kVersion = 1;

    long long number = 0;
    long long sessionHand = 0;
    std::int64_t startedAt = 0;
    unsigned long long smallBlind = 0;
    unsigned long long bigBlind = 0;
    int buttonSeat = -1;
    int smallBlindSeat = -1;
    int bigBlindSeat = -1;
    std::vector<SeatRecord> seats;  // in seat order
    std::vector<ActionTaken> actions;
    std::vector<int> board;
    std::vector<UncalledReturned> returns;
    std::vector<ShownHand> showdown;
    std::vector<PotAwarded> pots;
    bool finished = true;
    bool wentToShowdown = false;
    long long humanNet = 0;  // the human's end stack less its start stack; 0 with no human

    const SeatRecord* seat(int seatNumber) const;
    const SeatRecord* humanSeat() const;
    // Each seat's end stack rebuilt from its start stack and the records alone: less every
    // move's chips, plus its returns and its pot shares. Empty when a record names a seat
    // that was not dealt in or takes more chips than the seat had.
    std::optional<std::vector<unsigned long long>> rebuiltStacks() const;
    // What is wrong with the chip flow, or empty when every stack rebuilds to its end stack
    // and every pot's shares add up to the pot.
    std::string chipFlowProblem() const;
};

}  // namespace poker
