/*
 * Feeds queued records out through update(), at most one per call, as frame time runs down a
 * shared countdown. schedule() ends each batch with a null entry, which update() reports as the
 * next deal.
 */
#include "scenes/WinnerPacing.h"

namespace poker {

void WinnerPacing::schedule(std::vector<std::unique_ptr<WinnerData>> records) {
    if (!records.empty()) records.back()->last = true;
    for (auto& r : records) queue_.push_back(std::move(r));
    queue_.push_back(nullptr);
    countdown_ = hurried_ ? 0 : delay_;
    skipWait_ = false;
}

std::optional<WinnerPacing::Step> WinnerPacing::update(float dt) {
    if (queue_.empty()) return std::nullopt;
    countdown_ -= dt;
    if (skipWait_) countdown_ = 0;
    if (countdown_ > 0) return std::nullopt;
    skipWait_ = false;
    // Time past zero is not carried over: 0.1 left and a dt of 0.3 still start a full wait.
    countdown_ = hurried_ ? hurriedDelay_ : delay_;
    Step step;
    step.record = std::move(queue_.front());
    queue_.pop_front();
    step.nextDeal = step.record == nullptr;
    if (step.nextDeal) hurried_ = false;
    return step;
}

void WinnerPacing::skip() {
    if (!queue_.empty()) skipWait_ = true;
}

void WinnerPacing::hurry(float delay) {
    hurried_ = true;
    hurriedDelay_ = delay;
    if (!queue_.empty()) countdown_ = 0;
}

void WinnerPacing::clear() {
    queue_.clear();
    countdown_ = 0;
    skipWait_ = false;
    hurried_ = false;
}

}  // namespace poker
