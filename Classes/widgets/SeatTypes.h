#pragma once
// The seat widget's looks and role icons, by the numbers the table uses. Both hold any int
// (a fixed underlying type), so a value outside the list is a value the widget can refuse.

namespace poker {

enum PlayerState : int {
    PLAYER_NORMAL = 0,
    PLAYER_OUT = 1,     // folded, sitting out or just arrived
    PLAYER_TURN = 2,    // the seat to act
    PLAYER_WINNER = 3,  // a seat being paid
};

enum PlayerRole : int {
    ROLE_NONE = 0,
    ROLE_DEALER = 1,
    ROLE_BIG_BLIND = 2,
    ROLE_SMALL_BLIND = 3,
};

}  // namespace poker
