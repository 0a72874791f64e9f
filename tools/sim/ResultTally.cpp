/*
 * Turns the chips won and lost in a table's hands into averages with confidence intervals.
 * onHandStarted() notes each seat's key and stack, onHandEnded() adds the stack changes to the
 * open group, and endGroup() makes that group one sample per key. Results read closed groups only,
 * so endGroup() must follow the last hand. They scale all groups by the big blind of the latest
 * hand started, so it has to stay the same through a run.
 */
#include "ResultTally.h"

#include <cmath>
#include <set>

namespace sim {

namespace {
constexpr double kZ95 = 1.96;
constexpr double kHandsPer = 100.0;
}  // namespace

// Samples of 100 and 300 chips at a big blind of 100 have a mean of 200 and a variance of 20000,
// which gives 200 with a half-width of 196. Without samples the estimate stays at zero.
Estimate estimateOf(const std::vector<double>& samples, unsigned long long bigBlind) {
    Estimate e;
    e.groups = static_cast<long long>(samples.size());
    if (samples.empty()) return e;
    double sum = 0.0;
    for (double s : samples) sum += s;
    const double mean = sum / static_cast<double>(samples.size());
    double squares = 0.0;
    for (double s : samples) squares += (s - mean) * (s - mean);
    const double scale = kHandsPer / static_cast<double>(bigBlind == 0 ? 1 : bigBlind);
    e.bbPer100 = mean * scale;
    if (samples.size() > 1) {
        const double variance = squares / static_cast<double>(samples.size() - 1);
        e.halfWidth = kZ95 * std::sqrt(variance / static_cast<double>(samples.size())) * scale;
    }
    return e;
}

void ResultTally::onHandStarted(const poker::HandStarted& started) {
    bigBlind_ = started.bigBlind;
    keyOfSeat_.clear();
    stackAtStart_.clear();
    for (const poker::SeatAtStart& seat : started.seats) {
        keyOfSeat_[seat.seat] = key_ == Key::SEAT ? seat.seat : seat.profileId;
        stackAtStart_[seat.seat] = seat.stack;
    }
}

void ResultTally::onHandEnded(const poker::HandEnded& ended) {
    if (!ended.finished) return;
    for (const poker::PotShare& end : ended.stacks) {
        const auto key = keyOfSeat_.find(end.seat);
        const auto start = stackAtStart_.find(end.seat);
        if (key == keyOfSeat_.end() || start == stackAtStart_.end()) continue;
        // Seats of the same style share one entry and each adds a hand to it, which is why
        // endGroup() divides by hands.
        Open& open = open_[key->second];
        // The stacks become doubles before the subtraction, because an unsigned difference would
        // wrap round on a loss.
        open.chips += static_cast<double>(end.amount) - static_cast<double>(start->second);
        ++open.hands;
    }
}

void ResultTally::endGroup() {
    if (open_.empty()) return;
    std::map<int, double> group;
    for (const auto& [key, open] : open_) group[key] = open.chips / static_cast<double>(open.hands);
    groups_.push_back(std::move(group));
    open_.clear();
}

std::vector<int> ResultTally::keys() const {
    std::set<int> keys;
    for (const auto& group : groups_) {
        for (const auto& entry : group) keys.insert(entry.first);
    }
    return {keys.begin(), keys.end()};
}

Estimate ResultTally::resultOf(int key) const {
    std::vector<double> samples;
    for (const auto& group : groups_) {
        const auto it = group.find(key);
        if (it != group.end()) samples.push_back(it->second);
    }
    return estimateOf(samples, bigBlind_);
}

Estimate ResultTally::difference(int a, int b) const {
    std::vector<double> samples;
    for (const auto& group : groups_) {
        const auto ia = group.find(a);
        const auto ib = group.find(b);
        if (ia != group.end() && ib != group.end()) samples.push_back(ia->second - ib->second);
    }
    return estimateOf(samples, bigBlind_);
}

}  // namespace sim
