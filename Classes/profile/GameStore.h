#pragma once
// The store that the game's settings, profiles and statistics live in: the engine's
// shared store, opened on the game's own file ("nineseats.db" in the game's data
// directory, which NINESEATS_DATA_DIR moves) the first time the game reaches for it. A
// second copy of the game started while one runs reads that copy's file and keeps its own
// changes for the run only (the engine's store says so in the log).

#include "profile/HandsTable.h"
#include "stage/services/Store.h"

namespace poker {

class GameStore {
public:
    GameStore() = delete;

    // The name the game hands the engine for its data directory and store file.
    static constexpr const char* kAppName = "nineseats";

    // The shared store; the first call opens it on the game's file, with the hands table.
    static stage::Store& get();
    // The hand history's table in that store.
    static HandsTable& hands();
};

}  // namespace poker
