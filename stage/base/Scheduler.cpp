/*
 * Runs per-frame updates and keyed callbacks for reference-counted targets, and keeps its lists
 * steady while that work edits them. A new registration becomes a Work in pending_; finishPass()
 * moves it into updates_ or callbacks_, at once outside a pass and after the loops of update()
 * inside one. Removal unlinks a Work from its target's record and marks it dead, and a later sweep
 * frees it. References on targets left without work are dropped last, through toRelease_.
 */
#include "stage/base/Scheduler.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/base/RefCounted.h"

namespace stage {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

Scheduler& Scheduler::shared() {
    // Never destroyed: targets still registered at exit stay reachable.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

// The new Work and its target's record point at each other. unordered_map keeps element addresses
// through a rehash, so the pointer holds until remove() erases the record. A target with an update
// and two callbacks is retained once, with its first work.
Scheduler::Work* Scheduler::add(RefCounted* target, bool paused) {
    auto [it, fresh] = targets_.try_emplace(target);
    if (fresh) target->retain();
    it->second.paused = paused;
    auto work = std::make_unique<Work>();
    work->target = target;
    work->record = &it->second;
    Work* raw = work.get();
    it->second.work.push_back(raw);
    pending_.push_back(std::move(work));
    return raw;
}

void Scheduler::insertUpdate(std::unique_ptr<Work> work) {
    // After every entry of the same or a lower priority: stable among equals.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), work->priority,
                               [](int p, const std::unique_ptr<Work>& w) { return p < w->priority; });
    // Adding priority 0 to 0, 0, 5 inserts at index 2, behind the older zeros.
    updates_.insert(at, std::move(work));
}

void Scheduler::scheduleUpdate(RefCounted* target, int priority, bool paused) {
    if (!target) {
        STAGE_LOG_ERROR_AT("stage/Scheduler");
        return;
    }
    if (find(target, true, {})) {
        targets_[target].paused = paused;
        return;
    }
    Work* work = add(target, paused);
    work->isUpdate = true;
    work->priority = priority;
    if (!inPass_) finishPass(false);
}

void Scheduler::schedule(RefCounted* target, std::string_view key, Callback callback, float interval, bool paused) {
    if (!target || !callback) {
        STAGE_LOG_ERROR_AT("stage/Scheduler");
        return;
    }
    // Reusing the Work keeps its place in the running order; resetting elapsed makes it wait the
    // whole new interval.
    if (Work* existing = find(target, false, key)) {
        existing->callback = std::move(callback);
        existing->interval = interval;
        existing->elapsed = 0.0f;
        existing->record->paused = paused;
        return;
    }
    Work* work = add(target, paused);
    work->key = std::string(key);
    work->callback = std::move(callback);
    work->interval = interval;
    if (!inPass_) finishPass(false);
}

// Dead work is not found, because remove() takes it out of the record. Scheduling the same key
// again within that pass therefore creates a fresh Work in pending_. The key is ignored for
// updates.
Scheduler::Work* Scheduler::find(const RefCounted* target, bool isUpdate, std::string_view key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Work* w : it->second.work) {
        if (w->isUpdate == isUpdate && (isUpdate || w->key == key)) return w;
    }
    return nullptr;
}

// Expects a Work that is not yet dead, so its target still has a record. The object stays in its
// vector because update() may be holding a reference to it.
void Scheduler::remove(Work* work) {
    work->dead = true;
    work->callback = nullptr;
    ++deadCount_;
    auto it = targets_.find(work->target);
    Target& record = it->second;
    record.work.erase(std::find(record.work.begin(), record.work.end(), work));
    if (record.work.empty()) {
        // From here the dead Work's record pointer dangles, so readers must test dead before they
        // touch record.
        targets_.erase(it);
        toRelease_.push_back(work->target);
    }
}

void Scheduler::unscheduleUpdate(RefCounted* target) {
    if (Work* w = find(target, true, {})) remove(w);
    if (!inPass_) finishPass(false);
}

void Scheduler::unschedule(RefCounted* target, std::string_view key) {
    if (Work* w = find(target, false, key)) remove(w);
    if (!inPass_) finishPass(false);
}

void Scheduler::unscheduleAllForTarget(RefCounted* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        // Copy: remove() edits the record and finally erases it.
        std::vector<Work*> all = it->second.work;
        for (Work* w : all) remove(w);
    }
    if (!inPass_) finishPass(false);
}

void Scheduler::unscheduleAll() {
    std::vector<Work*> all;
    // Gathered first, since remove() erases from targets_ and would invalidate this loop's
    // iterator.
    for (auto& [target, record] : targets_) all.insert(all.end(), record.work.begin(), record.work.end());
    for (Work* w : all) remove(w);
    if (!inPass_) finishPass(false);
}

bool Scheduler::isUpdateScheduled(const RefCounted* target) const { return find(target, true, {}) != nullptr; }

bool Scheduler::isScheduled(const RefCounted* target, std::string_view key) const {
    return find(target, false, key) != nullptr;
}

void Scheduler::pauseTarget(RefCounted* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(RefCounted* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const RefCounted* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

std::size_t Scheduler::workCount() const {
    std::size_t n = 0;
    for (const auto& [target, record] : targets_) n += record.work.size();
    return n;
}

double Scheduler::secondsUntilDue() const {
    // Negative means no unpaused work found so far. An interval of 0.5 with 0.2 elapsed waits 0.3.
    double soonest = -1.0;
    auto consider = [&soonest](const Work& w) {
        if (w.dead || w.record->paused) return;
        const double wait = (w.isUpdate || w.interval <= 0.0f) ? 0.0 : std::max(0.0, double(w.interval) - w.elapsed);
        if (soonest < 0.0 || wait < soonest) soonest = wait;
    };
    for (const auto& w : updates_) consider(*w);
    for (const auto& w : callbacks_) consider(*w);
    for (const auto& w : pending_) consider(*w);
    return soonest;
}

void Scheduler::update(float dt) {
    if (inPass_) {
        // A pass started from inside a pass would run work twice in one frame.
        STAGE_LOG_ERROR_AT("stage/Scheduler");
        return;
    }
    inPass_ = true;
    // Indexes, not iterators: nothing is inserted into or erased from these vectors
    // during the pass (additions wait in pending_, removals only mark work dead).
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Work& w = *updates_[i];
        if (w.dead || w.record->paused) continue;
        w.target->update(dt);
    }
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        Work& w = *callbacks_[i];
        if (w.dead || w.record->paused) continue;
        float step = dt;
        if (w.interval > 0.0f) {
            // With interval 0.5 and dt 0.2 the sum reaches 0.6 on the third pass: the callback
            // gets 0.6 and counting restarts at zero, without carrying the extra 0.1. A long dt
            // still gives one call.
            w.elapsed += dt;
            if (w.elapsed < w.interval) continue;
            step = w.elapsed;
            w.elapsed = 0.0f;
        }
        // Copy: the callback may replace or remove itself.
        Callback call = w.callback;
        call(step);
    }
    // Cleared before finishPass(), so a destructor run by its releases can change registrations
    // with immediate effect.
    inPass_ = false;
    finishPass(true);
}

void Scheduler::finishPass(bool endOfPass) {
    for (auto& work : pending_) {
        // Added and removed within one pass, so it never reached the main vectors. Taking it off
        // the count leaves only dead entries of updates_ and callbacks_ in it.
        if (work->dead) {
            --deadCount_;
            continue;
        }
        if (work->isUpdate) {
            insertUpdate(std::move(work));
        } else {
            callbacks_.push_back(std::move(work));
        }
    }
    pending_.clear();
    // Between passes dead work is swept only once there is enough of it, so that
    // unscheduling many targets one by one stays linear; dead work is never run.
    const std::size_t live = updates_.size() + callbacks_.size();
    if (deadCount_ > 0 && (endOfPass || deadCount_ >= 64 || deadCount_ * 4 >= live)) {
        auto isDead = [](const std::unique_ptr<Work>& w) { return w->dead; };
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isDead), updates_.end());
        callbacks_.erase(std::remove_if(callbacks_.begin(), callbacks_.end(), isDead), callbacks_.end());
        deadCount_ = 0;
    }
    releaseDeferred();
}

void Scheduler::releaseDeferred() {
    // Last: a release may destroy a target whose destructor calls back into the scheduler.
    while (!toRelease_.empty()) {
        // Swapped out because a release can add to toRelease_ during the loop; the outer loop
        // picks up such additions.
        std::vector<RefCounted*> batch;
        batch.swap(toRelease_);
        for (RefCounted* target : batch) target->release();
    }
}

}  // namespace stage
