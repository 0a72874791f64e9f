#pragma once
// The pacing of a showdown's announcements: one record every `delay` seconds, frame by
// frame, then the next deal one delay after the last; a touch cuts the current wait short.
// A hurried queue (a skipped hand) shows its next record at once and waits only its short
// delay after each; the hurry ends with the next deal.
// The queue owns the records, so records still waiting when the table goes away are freed
// with it.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "scenes/WinnerData.h"

namespace poker {

class WinnerPacing {
public:
    explicit WinnerPacing(float delay) : delay_(delay) {}

    // Queues a showdown's records (the last one marked), then the next deal; restarts the
    // wait. An empty list queues only the next deal.
    void schedule(std::vector<std::unique_ptr<WinnerData>> records);

    // What is due this frame.
    struct Step {
        std::unique_ptr<WinnerData> record;  // announce this one, or, when null,
        bool nextDeal = false;               // start the next hand
    };
    std::optional<Step> update(float dt);

    // A touch on the table: the next step comes in the next update.
    void skip();
    // The rest of this hand's steps (queued now or later) at once and then every `delay`.
    void hurry(float delay);
    // The hurried hand ended without a showdown to pace (a fold win): the next one paces
    // as before.
    void endHurry() { hurried_ = false; }
    bool isHurried() const { return hurried_; }
    bool isWaiting() const { return !queue_.empty(); }
    std::size_t pending() const { return queue_.size(); }
    float countdown() const { return countdown_; }
    void clear();

private:
    float delay_;
    float countdown_ = 0;
    bool skipWait_ = false;
    bool hurried_ = false;
    float hurriedDelay_ = 0;
    std::deque<std::unique_ptr<WinnerData>> queue_;  // null: the next deal
};

}  // namespace poker
