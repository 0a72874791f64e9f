#pragma once
// The small enumerations the rules engine, the seats and the table share. Unscoped with a
// fixed int size, so both `poker::FOLD` and `poker::Action::FOLD` name an action and a
// stored or logged int converts back.

namespace poker {

// What a seat does on its turn.
enum Action : int {
    FOLD = 0,
    CHECK = 1,
    CALL = 2,   // brings the round total up to the highest bid
    BET = 3,    // first chips of a round; the posted blinds are recorded as BET
    RAISE = 4,
    ALL_IN = 5,
};

// The street being played. RIVER is the last one and is never passed.
enum GameState : int {
    PREFLOP = 0,
    FLOP = 1,
    TURN = 2,
    RIVER = 3,
};

// Only COMPUTER seats think on a thread of their own; every other value counts as human.
enum PlayerType : int {
    HUMAN = 0,
    COMPUTER = 1,
};

}  // namespace poker
