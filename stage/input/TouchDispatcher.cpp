#include "stage/input/TouchDispatcher.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace stage {
namespace {

// A handler that is an engine object (a layer, a widget) is held during its call, so it
// may remove itself from the scene inside its own handler.
template <class Handler>
Ref<RefCounted> holdDuringCall(Handler* handler) {
    return dynamic_cast<RefCounted*>(handler);
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

void TouchDispatcher::add(std::unique_ptr<Entry> entry) {
    auto& list = entry->targeted ? targeted_ : multi_;
    const int priority = entry->priority;
    // After every entry of the same or a lower priority: registration order among equals.
    auto at = std::upper_bound(list.begin(), list.end(), priority,
                               [](int p, const std::unique_ptr<Entry>& e) { return p < e->priority; });
    list.insert(at, std::move(entry));
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) {
        STAGE_LOG_ERROR_AT("stage/TouchDispatcher");
        return;
    }
    if (hasHandler(handler)) return;
    auto entry = std::make_unique<Entry>();
    entry->targeted = handler;
    entry->priority = priority;
    entry->swallows = swallows;
    if (depth_ > 0) {
        pending_.push_back(std::move(entry));
    } else {
        add(std::move(entry));
    }
}

void TouchDispatcher::addMultiTouchHandler(MultiTouchHandler* handler, int priority) {
    if (!handler) {
        STAGE_LOG_ERROR_AT("stage/TouchDispatcher");
        return;
    }
    if (hasHandler(handler)) return;
    auto entry = std::make_unique<Entry>();
    entry->multi = handler;
    entry->priority = priority;
    if (depth_ > 0) {
        pending_.push_back(std::move(entry));
    } else {
        add(std::move(entry));
    }
}

void TouchDispatcher::kill(Entry* entry) {
    entry->dead = true;
    needsSweep_ = true;
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    for (auto* list : {&targeted_, &pending_}) {
        for (auto& e : *list) {
            if (!e->dead && e->targeted == handler) kill(e.get());
        }
    }
    if (depth_ == 0) sweep();
}

void TouchDispatcher::removeHandler(MultiTouchHandler* handler) {
    for (auto* list : {&multi_, &pending_}) {
        for (auto& e : *list) {
            if (!e->dead && e->multi == handler) kill(e.get());
        }
    }
    if (depth_ == 0) sweep();
}

void TouchDispatcher::removeAllHandlers() {
    for (auto* list : {&targeted_, &multi_, &pending_}) {
        for (auto& e : *list) kill(e.get());
    }
    if (depth_ == 0) sweep();
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    for (const auto* list : {&targeted_, &pending_}) {
        for (const auto& e : *list) {
            if (!e->dead && e->targeted == handler) return true;
        }
    }
    return false;
}

bool TouchDispatcher::hasHandler(const MultiTouchHandler* handler) const {
    for (const auto* list : {&multi_, &pending_}) {
        for (const auto& e : *list) {
            if (!e->dead && e->multi == handler) return true;
        }
    }
    return false;
}

void TouchDispatcher::leave() {
    if (--depth_ > 0) return;
    // Additions made during the dispatch join now, in the order they were made.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& e : pending) {
        if (!e->dead) add(std::move(e));
    }
    sweep();
}

void TouchDispatcher::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    for (auto it = claims_.begin(); it != claims_.end();) {
        auto& claimers = it->second;
        claimers.erase(std::remove_if(claimers.begin(), claimers.end(), [](Entry* e) { return e->dead; }),
                       claimers.end());
        it = claimers.empty() ? claims_.erase(it) : std::next(it);
    }
    auto isDead = [](const std::unique_ptr<Entry>& e) { return e->dead; };
    for (auto* list : {&targeted_, &multi_, &pending_}) list->erase(std::remove_if(list->begin(), list->end(), isDead), list->end());
}

void TouchDispatcher::touchesBegan(const std::vector<Touch>& touches) {
    if (!enabled_ || touches.empty()) return;
    enter();
    // A touch id that never ended (a lost event) starts afresh.
    for (const Touch& touch : touches) {
        claims_.erase(touch.id);
        swallowed_.erase(touch.id);
    }
    std::vector<Touch> left = touches;
    // By index with the count taken now: additions wait in pending_, removals only mark.
    const std::size_t n = targeted_.size();
    for (std::size_t i = 0; i < n && !left.empty(); ++i) {
        Entry* e = targeted_[i].get();
        for (std::size_t t = 0; t < left.size() && !e->dead;) {
            const Touch touch = left[t];
            Ref<RefCounted> keep = holdDuringCall(e->targeted);
            if (e->targeted->onTouchBegan(touch)) {
                // A handler that took itself off during the call hears no more of the
                // touch, but its answer stands: a swallowed touch goes no further.
                if (!e->dead) claims_[touch.id].push_back(e);
                if (e->swallows) {
                    swallowed_.insert(touch.id);
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(t));
                    continue;
                }
            }
            ++t;
        }
    }
    if (!left.empty()) toMulti(left, Phase::Moved, /*began=*/true);
    leave();
}

void TouchDispatcher::touchesMoved(const std::vector<Touch>& touches) {
    if (enabled_) follow(touches, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const std::vector<Touch>& touches) {
    // While disabled a claimed touch still finishes, as a cancel: nothing is pressed.
    follow(touches, enabled_ ? Phase::Ended : Phase::Cancelled);
}

void TouchDispatcher::touchesCancelled(const std::vector<Touch>& touches) { follow(touches, Phase::Cancelled); }

void TouchDispatcher::follow(const std::vector<Touch>& touches, Phase phase) {
    if (touches.empty()) return;
    enter();
    std::vector<Touch> left;  // not swallowed: for the multi-touch handlers
    for (const Touch& touch : touches) {
        // Swallowed at its beginning, a touch stays away from the multi-touch handlers
        // to its end, even when its claimers have gone meanwhile.
        bool swallowed = swallowed_.count(touch.id) != 0;
        if (phase != Phase::Moved) swallowed_.erase(touch.id);
        auto it = claims_.find(touch.id);
        if (it != claims_.end()) {
            // A copy: handlers called below may claim or drop handlers.
            const std::vector<Entry*> claimers = it->second;
            for (Entry* e : claimers) {
                if (e->dead) continue;
                Ref<RefCounted> keep = holdDuringCall(e->targeted);
                switch (phase) {
                    case Phase::Moved: e->targeted->onTouchMoved(touch); break;
                    case Phase::Ended: e->targeted->onTouchEnded(touch); break;
                    case Phase::Cancelled: e->targeted->onTouchCancelled(touch); break;
                }
                swallowed = swallowed || e->swallows;
            }
            if (phase != Phase::Moved) claims_.erase(touch.id);
        }
        if (!swallowed) left.push_back(touch);
    }
    if (!left.empty() && enabled_) toMulti(left, phase, /*began=*/false);
    leave();
}

void TouchDispatcher::toMulti(const std::vector<Touch>& touches, Phase phase, bool began) {
    const std::size_t n = multi_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = multi_[i].get();
        if (e->dead) continue;
        Ref<RefCounted> keep = holdDuringCall(e->multi);
        if (began) {
            e->multi->onTouchesBegan(touches);
            continue;
        }
        switch (phase) {
            case Phase::Moved: e->multi->onTouchesMoved(touches); break;
            case Phase::Ended: e->multi->onTouchesEnded(touches); break;
            case Phase::Cancelled: e->multi->onTouchesCancelled(touches); break;
        }
    }
}

}  // namespace stage
