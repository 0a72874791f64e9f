#include "engine/OpponentWeightsBySeat.h"

#include <functional>

#include "engine/Player.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

// A full table's opponents.
constexpr std::size_t kUsualOpponents = 8;

bool seatsBefore(const Player* a, const Player* b) {
    return a->id != b->id ? a->id < b->id : std::less<const Player*>()(a, b);
}

}  // namespace

OpponentWeightsBySeat::OpponentWeightsBySeat() { entries_.reserve(kUsualOpponents); }

OpponentWeights& OpponentWeightsBySeat::operator[](Player* opponent) {
    // Found by address alone, without reading the seats; only a new entry needs their numbers.
    for (Entry& entry : entries_) {
        if (entry.first == opponent) return entry.second;
    }
    auto it = entries_.begin();
    while (it != entries_.end() && !seatsBefore(opponent, it->first)) ++it;
    return entries_.insert(it, Entry{opponent, OpponentWeights()})->second;
}

const OpponentWeights* OpponentWeightsBySeat::find(const Player* opponent) const {
    for (const Entry& entry : entries_) {
        if (entry.first == opponent) return &entry.second;
    }
    return nullptr;
}

const OpponentWeights& OpponentWeightsBySeat::at(const Player* opponent) const {
    if (const OpponentWeights* weights = find(opponent)) return *weights;
    STAGE_LOG_ERROR_AT("Classes/engine/OpponentWeightsBySeat");
    static const OpponentWeights uniform;
    return uniform;
}

void OpponentWeightsBySeat::erase(const Player* opponent) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == opponent) {
            entries_.erase(it);
            return;
        }
    }
}

}  // namespace poker
