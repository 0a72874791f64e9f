#pragma once
// The table the menu prepares while it shows, so that Play only has to put it on screen:
// how it is built, and how an unplayed one is thrown away (its opponents are given back
// to the roster, its schedules, actions and children end).
//
// Where it departs from what a reader may assume: the table's engine takes its big blind
// as a 32-bit number, so a stored big blind above kLargestBigBlind (a store written by
// hand or by another version) is brought into range, in the store, before a table is
// built; the log says so.
//
// Main thread only.

#include <cstdint>
#include <limits>

#include "stage/base/Ref.h"
#include "scenes/GameScene.h"

namespace poker {

class MenuTable {
public:
    MenuTable() = delete;

    static constexpr std::uint64_t kLargestBigBlind = std::numeric_limits<std::int32_t>::max();

    // A new table, built and dealing its first hand unseen; null when it cannot be built.
    static stage::Ref<GameScene> build();
    // Ends a table that was never played. The caller drops its reference afterwards.
    static void discard(GameScene* table);
    // The stored big blind, brought into the engine's range first if need be.
    static std::uint64_t playableBigBlind();
};

}  // namespace poker
