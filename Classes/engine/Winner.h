#pragma once
// One line of a showdown result: what one seat takes from all pots, with which hand.

#include <cstdint>
#include <vector>

namespace poker {

class Player;

struct Winner {
    Player* player = nullptr;  // borrowed for the hand
    unsigned long long amount = 0;
    int handType = 0;               // hand value >> 24
    std::uint32_t handValue = 0;
    std::vector<int> cards;         // card indices of the winning combination
};

}  // namespace poker
