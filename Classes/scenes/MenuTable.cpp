/*
 * Prepares a game table ahead of play and takes apart one that was never used, checking the stored
 * big blind before the scene is created.
 */
#include "scenes/MenuTable.h"

#include "profile/Settings.h"
#include "stage/base/Log.h"

namespace poker {

std::uint64_t MenuTable::playableBigBlind() {
    const std::uint64_t stored = Settings::getMinimumBid();
    if (stored <= kLargestBigBlind) return stored;
    stage::log("big blind %llu is out of range; the table plays %llu", static_cast<unsigned long long>(stored),
               static_cast<unsigned long long>(kLargestBigBlind));
    // The store itself is corrected, so a later call finds the value in range and returns early.
    Settings::setMinimumBid(kLargestBigBlind);
    return kLargestBigBlind;
}

stage::Ref<GameScene> MenuTable::build() {
    playableBigBlind();
    return stage::Ref<GameScene>(GameScene::create());
}

void MenuTable::discard(GameScene* table) {
    if (!table) return;
    table->releaseAllPlayersId();
    table->unscheduleAllCallbacks();
    table->unscheduleUpdate();
    table->stopAllActions();
    table->removeAllChildren(/*cleanup=*/true);
}

}  // namespace poker
