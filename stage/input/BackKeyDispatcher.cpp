/*
 * Keeps back-key handlers in one list and calls the live ones in turn, with no way for a handler
 * to stop the rest. Removal marks an entry dead, and the entry is erased only when depth_ is zero,
 * so a handler may add or remove handlers, or dispatch again, from its own call.
 */
#include "stage/input/BackKeyDispatcher.h"

#include <algorithm>

#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace stage {

BackKeyDispatcher& BackKeyDispatcher::shared() {
    static BackKeyDispatcher* dispatcher = new BackKeyDispatcher();
    return *dispatcher;
}

void BackKeyDispatcher::addHandler(BackKeyHandler* handler) {
    if (!handler || hasHandler(handler)) return;
    entries_.push_back({handler, false});
}

void BackKeyDispatcher::removeHandler(BackKeyHandler* handler) {
    for (Entry& e : entries_) {
        if (e.handler == handler) e.dead = true;
    }
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void BackKeyDispatcher::removeAllHandlers() {
    for (Entry& e : entries_) e.dead = true;
    if (depth_ == 0) entries_.clear();
}

bool BackKeyDispatcher::hasHandler(const BackKeyHandler* handler) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handler](const Entry& e) { return !e.dead && e.handler == handler; });
}

std::size_t BackKeyDispatcher::handlerCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void BackKeyDispatcher::dispatchBack() {
    ++depth_;
    // The count taken now: handlers added during the delivery wait for the next key.
    const std::size_t n = entries_.size();
    // Entries are read by index because an added handler may reallocate the vector, which would
    // invalidate iterators and references.
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        BackKeyHandler* handler = entries_[i].handler;
        // An engine object is held during its call: it may leave the scene from here.
        Ref<RefCounted> keep = dynamic_cast<RefCounted*>(handler);
        handler->keyBackClicked();
    }
    // A nested dispatch leaves dead entries in place: erasing them would shift the indices the
    // outer loop still uses.
    if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace stage
