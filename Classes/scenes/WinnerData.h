#pragma once
// One winner announcement of a hand: who won how much, with which hand and cards, and the
// widgets that show it. Owned by the table's pacing queue until it is announced; the
// player and the widgets are borrowed (the game owns its seats, the scene graph its
// widgets) and live at least until the next deal, which comes after every announcement.

#include <cstdint>
#include <vector>

namespace poker {

class Player;
class PlayerGui;
class BidUi;

struct WinnerData {
    int seat = 0;
    std::uint64_t amount = 0;
    Player* player = nullptr;
    PlayerGui* widget = nullptr;
    BidUi* chipsLabel = nullptr;  // a child of the scene, flying from the pot to the winner
    int handType = 0;
    int handValue = 0;
    std::vector<int> cards;
    bool last = false;  // the last record of its showdown
};

}  // namespace poker
