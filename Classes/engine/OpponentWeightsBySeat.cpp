/*
 * Keeps opponents and their weights as one sorted list, in a fixed array until a ninth entry
 * arrives and then wholly in a vector. Whether the vector is empty decides which of the two is
 * live, so size_ has to change in step with it. Adding or erasing shifts the later entries, so a
 * reference or pointer handed out earlier must not be kept across either.
 */
#include "engine/OpponentWeightsBySeat.h"

#include <algorithm>
#include <functional>

#include "engine/Player.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

bool seatsBefore(const Player* a, const Player* b) {
    // std::less gives unrelated pointers a total order, which a bare < does not promise.
    return a->id != b->id ? a->id < b->id : std::less<const Player*>()(a, b);
}

}  // namespace

OpponentWeights& OpponentWeightsBySeat::operator[](Player* opponent) {
    // Found by address alone, without reading the seats; only a new entry needs their numbers.
    Entry* entries = data();
    for (std::size_t i = 0; i < size_; ++i) {
        if (entries[i].first == opponent) return entries[i].second;
    }
    std::size_t at = 0;
    while (at < size_ && !seatsBefore(opponent, entries[at].first)) ++at;
    const Entry made{opponent, OpponentWeights()};
    if (spilled_.empty() && size_ < kHeld) {
        // Moving from the back keeps an entry from being overwritten before it is copied: with
        // size_ 3 and at 1, slot 2 goes to 3, then slot 1 to 2.
        std::move_backward(held_.begin() + static_cast<std::ptrdiff_t>(at),
                           held_.begin() + static_cast<std::ptrdiff_t>(size_),
                           held_.begin() + static_cast<std::ptrdiff_t>(size_ + 1));
        held_[at] = made;
        ++size_;
        return held_[at].second;
    }
    if (spilled_.empty()) spilled_.assign(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(size_));
    ++size_;
    return spilled_.insert(spilled_.begin() + static_cast<std::ptrdiff_t>(at), made)->second;
}

const OpponentWeights* OpponentWeightsBySeat::find(const Player* opponent) const {
    const Entry* entries = data();
    for (std::size_t i = 0; i < size_; ++i) {
        if (entries[i].first == opponent) return &entries[i].second;
    }
    return nullptr;
}

const OpponentWeights& OpponentWeightsBySeat::at(const Player* opponent) const {
    if (const OpponentWeights* weights = find(opponent)) return *weights;
    STAGE_LOG_ERROR_AT("Classes/engine/OpponentWeightsBySeat");
    // Static, so the reference returned stays valid after the call.
    static const OpponentWeights uniform;
    return uniform;
}

void OpponentWeightsBySeat::erase(const Player* opponent) {
    Entry* entries = data();
    for (std::size_t i = 0; i < size_; ++i) {
        if (entries[i].first != opponent) continue;
        if (spilled_.empty()) {
            std::move(held_.begin() + static_cast<std::ptrdiff_t>(i + 1), held_.begin() + static_cast<std::ptrdiff_t>(size_),
                      held_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // The list stays in the vector even when it shrinks to eight or fewer; the array takes
            // over again once the vector is empty.
            spilled_.erase(spilled_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --size_;
        return;
    }
}

void OpponentWeightsBySeat::clear() {
    size_ = 0;
    spilled_.clear();  // keeps its storage for the next crowded hand
}

}  // namespace poker
