#pragma once
// Scripted computer seats: each seat plays the moves written for it, in order. A seat
// asked for more moves than it was given folds and is noted, so a test can fail on it.
// Also a clock that never waits, for tests that are not about think time.

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/Player.h"
#include "engine/TurnClock.h"
#include "engine/TurnPolicy.h"

namespace enginetest {

struct Move {
    poker::Action action;
    unsigned long long amount;  // the round total after the move
};

class ScriptedPolicy : public poker::TurnPolicy {
public:
    void script(int seat, std::vector<Move> moves) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& queue = moves_[seat];
        queue.insert(queue.end(), moves.begin(), moves.end());
    }

    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++decisions_;
        auto& queue = moves_[seat.id];
        if (queue.empty()) {
            unscripted_.push_back(seat.id);
            return;  // FOLD, 0
        }
        action = queue.front().action;
        amount = queue.front().amount;
        queue.pop_front();
    }

    // Seats that were asked once more than their script allowed.
    std::vector<int> unscripted() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return unscripted_;
    }
    // Moves written but never asked for.
    size_t movesLeft() const {
        std::lock_guard<std::mutex> lock(mutex_);
        size_t n = 0;
        for (const auto& [seat, queue] : moves_) n += queue.size();
        return n;
    }
    int decisions() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return decisions_;
    }

private:
    mutable std::mutex mutex_;
    std::map<int, std::deque<Move>> moves_;
    std::vector<int> unscripted_;
    int decisions_ = 0;
};

class InstantClock : public poker::TurnClock {
public:
    long long nowSeconds() override { return 0; }
    void sleepSeconds(long long) override {}
};

}  // namespace enginetest
