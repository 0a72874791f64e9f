#pragma once
// The seat widget's looks and role icons, by the numbers the table uses.

namespace poker {

enum PlayerState {
    PLAYER_NORMAL = 0,
    PLAYER_OUT = 1,     // folded, sitting out or just arrived
    PLAYER_TURN = 2,    // the seat to act
    PLAYER_WINNER = 3,  // a seat being paid
};

enum PlayerRole {
    ROLE_NONE = 0,
    ROLE_DEALER = 1,
    ROLE_BIG_BLIND = 2,
    ROLE_SMALL_BLIND = 3,
};

}  // namespace poker
