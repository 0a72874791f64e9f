#pragma once
// One winner announcement of a hand: who won how much, with which hand and cards, and the
// widgets that show it. Owned by the table's pacing queue until it is announced; the
// widgets are borrowed (the scene graph owns them) and live at least until the next deal,
// which comes after every announcement.

#include <cstdint>
#include <vector>

namespace poker {

class PlayerGui;
class BidUi;

struct WinnerData {
    int seat = 0;
    std::uint64_t amount = 0;
    std::uint64_t stackAfter = 0;  // the seat's stack with the win, as the session paid it
    bool human = false;
    PlayerGui* widget = nullptr;
    BidUi* chipsLabel = nullptr;  // a child of the scene, flying from the pot to the winner
    int handType = 0;
    int handValue = 0;
    std::vector<int> cards;
    bool last = false;  // the last record of its showdown
};

}  // namespace poker
