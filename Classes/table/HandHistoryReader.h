#pragma once
// Reads hands back from the text format HandHistoryWriter writes (the trackers' format),
// as written: names, amounts and cards as they stand in the lines, nothing worked out.
// HandHistoryChecker then checks that they add up. A line the reader does not know is a
// problem of its hand, named with its line number.

#include <string>
#include <vector>

namespace poker {

struct HistoryAction {
    enum Kind { SmallBlind, BigBlind, Fold, Check, Call, Bet, Raise };
    int line = 0;
    int street = 0;  // 0 pre-flop .. 3 river
    std::string name;
    Kind kind = Fold;
    unsigned long long amount = 0;  // posted, called, bet or raised by
    unsigned long long to = 0;      // a raise's round total
    bool allIn = false;
};

struct HistoryReturn {
    int line = 0;
    int street = 0;
    std::string name;
    unsigned long long amount = 0;
};

struct HistoryCollection {
    int line = 0;
    std::string name;
    unsigned long long amount = 0;
    int pot = -1;  // -1 "pot" (the only one), 0 the main pot, k side pot k
};

struct HistoryShow {
    int line = 0;
    std::string name;
    int cards[2] = {-1, -1};
};

struct HistorySeat {
    int seat = 0;  // as written: 1..9
    std::string name;
    unsigned long long chips = 0;
};

struct HistorySummarySeat {
    int seat = 0;
    std::string rest;  // the line after "Seat N: "
};

struct HistoryHand {
    int firstLine = 0;
    long long number = 0;
    unsigned long long smallBlind = 0, bigBlind = 0;
    int button = 0;
    std::vector<HistorySeat> seats;
    std::string hero;
    int heroCards[2] = {-1, -1};
    std::vector<int> board;  // as the street lines dealt it
    std::vector<HistoryAction> actions;
    std::vector<HistoryReturn> returns;
    std::vector<HistoryShow> shows;
    std::vector<HistoryCollection> collections;
    bool cancelled = false;
    bool summary = false;
    unsigned long long totalPot = 0;
    std::vector<unsigned long long> pots;  // main, side pot 1, ... when the total is split
    unsigned long long rake = 0;
    std::vector<int> summaryBoard;
    std::vector<HistorySummarySeat> summarySeats;
    std::vector<std::string> problems;  // what could not be read
};

std::vector<HistoryHand> readHandHistory(const std::string& text);
// A card as the format writes it ("Ah", "Td"), as an index 0..51; -1 for anything else.
int historyCard(const std::string& text);

}  // namespace poker
