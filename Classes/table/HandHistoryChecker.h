#pragma once
// Checks hands read back from the trackers' text format (HandHistoryReader): that every
// move is one its seat could make in its turn (amounts as the round stood, the all-in mark
// exactly when a stack runs out, never below zero; a bet or raise adding at least the
// larger of the big blind and the round's largest full raise unless it is an all-in, and a
// short all-in not reopening the raising to seats that had acted), that returned chips are the unmatched
// part of the top bid, that the pots add up to what was put in and the collections to the
// pots, and that the summary says what happened. The final stacks it works out can be
// compared with the game's records of the same hands.

#include <map>
#include <string>
#include <vector>

#include "table/HandHistoryReader.h"
#include "table/HandRecord.h"

namespace poker {

struct HistoryCheck {
    long long number = 0;
    int firstLine = 0;
    std::vector<std::string> problems;  // empty when the hand adds up
    std::map<std::string, unsigned long long> finalStacks;
};

HistoryCheck checkHistoryHand(const HistoryHand& hand);
std::vector<HistoryCheck> checkHandHistory(const std::string& text);
// Where the text's final stacks differ from the game's record of the hand; empty when
// every seat ends as the game says.
std::vector<std::string> compareWithGame(const HistoryCheck& check, const HandRecord& game);

}  // namespace poker
