/*
 * Keeps 52 card indices in a vector and deals from its back; a list given to stackNext waits
 * unchecked until the next reset filters it and lays it on top.
 */
#include "engine/Deck.h"

#include <algorithm>
#include <utility>

#include "profile/Random48.h"
#include "stage/base/Log.h"

namespace poker {

namespace {
constexpr int kDeckSize = 52;
}

void Deck::reset() {
    cards_.clear();
    for (int card = 0; card < kDeckSize; ++card) cards_.push_back(card);
    for (int i = 1; i < kDeckSize; ++i) {
        // j can equal i, which leaves that card in place; without this choice some orders could
        // never come up.
        const long j = drawRandom48() % (i + 1);
        std::swap(cards_[static_cast<size_t>(i)], cards_[static_cast<size_t>(j)]);
    }
    if (stacked_.empty()) return;
    // Stacking {5, 9, 5} leaves top as {5, 9}; appended in reverse, it deals 5, then 9.
    std::vector<int> top;
    for (int card : stacked_) {
        if (card < 0 || card >= kDeckSize) continue;
        auto at = std::find(cards_.begin(), cards_.end(), card);
        if (at == cards_.end()) continue;  // a repeat, already moved
        cards_.erase(at);
        top.push_back(card);
    }
    stacked_.clear();
    // The last element is dealt first.
    cards_.insert(cards_.end(), top.rbegin(), top.rend());
}

void Deck::stackNext(std::vector<int> cards) {
    stacked_ = std::move(cards);
}

int Deck::pop_card() {
    if (cards_.empty()) {
        STAGE_LOG_ERROR_AT("Classes/engine/Deck");
        return -1;
    }
    const int card = cards_.back();
    cards_.pop_back();
    return card;
}

}  // namespace poker
