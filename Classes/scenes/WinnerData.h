#pragma once
// One announcement at the end of a hand: a pot (or a fold win) with every seat that takes a
// share of it, how much, and the widgets that show it. Owned by the table's pacing queue
// until it is announced; the widgets are borrowed (the scene graph owns them) and live at
// least until the next deal, which comes after every announcement.

#include <cstdint>
#include <vector>

namespace poker {

class PlayerGui;
class BidUi;

struct WinnerShare {
    int seat = 0;
    std::uint64_t amount = 0;
    std::uint64_t stackShown = 0;  // the seat's stack once this share is paid
    bool human = false;
    PlayerGui* widget = nullptr;
    BidUi* chipsLabel = nullptr;  // a child of the scene, flying from the pot to the winner
    std::vector<int> cards;       // the cards that make its hand
};

struct WinnerData {
    int pot = -1;       // 0 the main pot, 1.. side pots; -1 the whole take (pots not known)
    int potCount = 0;   // the pots of the hand that were won
    std::uint64_t amount = 0;  // the chips of this announcement, all shares
    int handType = 0;
    std::vector<WinnerShare> shares;  // more than one: a split pot
    bool last = false;  // the last record of its showdown
};

}  // namespace poker
