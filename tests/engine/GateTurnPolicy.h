#pragma once
// A computer seat's decision that waits at a gate: the test sees that the seat is
// thinking, holds it there as long as it likes, then opens the gate and the seat plays
// the move it was given.

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/Player.h"
#include "engine/TurnPolicy.h"

namespace enginetest {

class GateTurnPolicy : public poker::TurnPolicy {
public:
    GateTurnPolicy(poker::Action action, unsigned long long amount) : action_(action), amount_(amount) {}

    void decide(poker::Player&, poker::Action& action, unsigned long long& amount) override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        action = action_;
        amount = amount_;
        ++left_;
        changed_.notify_all();
    }

    // Waits until a seat is inside decide(); false after `limit`.
    bool waitUntilThinking(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return entered_ > left_; });
    }

    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    // Waits until every seat that entered has decided; false after `limit`.
    bool waitUntilDecided(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return entered_ > 0 && left_ == entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int entered_ = 0;
    int left_ = 0;
    poker::Action action_;
    unsigned long long amount_;
};

}  // namespace enginetest
