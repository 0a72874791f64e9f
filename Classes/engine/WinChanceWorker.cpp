/*
 * Keeps at most one wanted estimate in current_ and moves cancelled ones to retired_ until their
 * threads end. start and cancel flag the old job, retire it and drop finished ones; poll collects
 * the current job once its future is ready. The cancel flag is shared with the thread, and the
 * figure comes back through the future.
 */
#include "engine/WinChanceWorker.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "stage/base/Log.h"

namespace poker {

WinChanceWorker::~WinChanceWorker() {
    retireCurrent();
    // The futures wait for their threads as they go; the flags make that short.
    retired_.clear();
}

bool WinChanceWorker::ready(const Job& job) {
    return job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The job is moved, not destroyed, because the destructor of a std::async future waits for its
// thread.
void WinChanceWorker::retireCurrent() {
    if (!current_) return;
    current_->cancelled->store(true, std::memory_order_relaxed);
    retired_.push_back(std::move(*current_));
    current_.reset();
}

void WinChanceWorker::reap() {
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const Job& job) { return ready(job); }),
                   retired_.end());
}

bool WinChanceWorker::start(const WinChanceQuery& query, unsigned ticket) {
    retireCurrent();
    reap();
    Job job;
    job.ticket = ticket;
    job.cancelled = std::make_shared<std::atomic<bool>>(false);
    try {
        // The thread keeps its own copies of the query and of the flag.
        job.result = std::async(std::launch::async, [query, flag = job.cancelled] {
            return estimateWinChance(query, flag.get());
        });
    } catch (const std::system_error&) {
        stage::log("can't start thread");
        return false;
    }
    current_ = std::move(job);
    return true;
}

void WinChanceWorker::cancel() {
    retireCurrent();
    reap();
}

std::optional<WinChanceWorker::Result> WinChanceWorker::poll() {
    reap();
    if (!current_ || !ready(*current_)) return std::nullopt;
    // get() empties the future, so the job must be dropped before ready() could ask it again.
    const std::optional<double> chance = current_->result.get();
    const unsigned ticket = current_->ticket;
    current_.reset();
    if (!chance) return std::nullopt;
    return Result{ticket, *chance};
}

std::size_t WinChanceWorker::running() const { return retired_.size() + (current_ ? 1 : 0); }

}  // namespace poker
