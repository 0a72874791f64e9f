#pragma once
// Routes touches to registered handlers. Targeted handlers are served first, by priority
// (lower first; equal priorities in registration order); a targeted handler that claims a
// new touch gets its moves and end, and if it swallows, no later handler sees that touch
// at all. Multi-touch handlers then get the touches left over, by the same order.
//
// Handlers are borrowed: a handler must be removed before it is destroyed (layers and
// widgets register on entering the screen and remove themselves on leaving it). A handler
// that is also a RefCounted object is held while it is being called, so it may take
// itself off the scene from inside its own handler.
// Registering or removing handlers while a touch is being dispatched is safe: a removed
// handler is not called again, and one added starts with the next event.
// Main thread only.

#include <climits>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stage/input/TouchHandler.h"

namespace stage {

class TouchDispatcher {
public:
    // The priority of handlers that must hear touches before everything else.
    static constexpr int kFirstPriority = INT_MIN + 1;

    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // The process's dispatcher, fed by the Stage.
    static TouchDispatcher& shared();

    // A handler already registered keeps its registration.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
    void addMultiTouchHandler(MultiTouchHandler* handler, int priority);
    // Also drops the handler's claims.
    void removeHandler(TouchHandler* handler);
    void removeHandler(MultiTouchHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const TouchHandler* handler) const;
    bool hasHandler(const MultiTouchHandler* handler) const;

    // While disabled (during scene transitions) events are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void touchesBegan(const std::vector<Touch>& touches);
    void touchesMoved(const std::vector<Touch>& touches);
    void touchesEnded(const std::vector<Touch>& touches);
    void touchesCancelled(const std::vector<Touch>& touches);

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Entry {
        TouchHandler* targeted = nullptr;
        MultiTouchHandler* multi = nullptr;
        int priority = 0;
        bool swallows = false;
        bool dead = false;
    };

    void add(std::unique_ptr<Entry> entry);
    void kill(Entry* entry);
    void follow(const std::vector<Touch>& touches, Phase phase);
    void toMulti(const std::vector<Touch>& touches, Phase phase, bool began);
    void enter() { ++depth_; }
    void leave();
    void sweep();

    std::vector<std::unique_ptr<Entry>> targeted_;  // sorted by priority, stable
    std::vector<std::unique_ptr<Entry>> multi_;
    std::vector<std::unique_ptr<Entry>> pending_;   // added during a dispatch
    std::unordered_map<int, std::vector<Entry*>> claims_;  // touch id -> claimers, in order
    std::unordered_set<int> swallowed_;                     // touch ids swallowed when they began
    int depth_ = 0;
    bool needsSweep_ = false;
    bool enabled_ = true;
};

}  // namespace stage
