/*
 * Offers a key or wheel step to handlers in priority order until one returns true. Both kinds of
 * event run through one template, which counts nesting in depth_. While that is above zero,
 * additions wait in pending_ and removals only mark entries; the outermost delivery then erases
 * the dead and files the waiting ones by priority.
 */
#include "stage/input/KeyDispatcher.h"

#include <algorithm>

#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace stage {

Key keyForLetter(char c) {
    // 'f' (102) becomes 102 - 97 + 65 = 70, which is 'F'; the letter codes 65 to 90 stay clear of
    // the named keys 0 to 6.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return Key::Unknown;
    return static_cast<Key>(c);
}

KeyDispatcher& KeyDispatcher::shared() {
    static KeyDispatcher dispatcher;
    return dispatcher;
}

void KeyDispatcher::addHandler(KeyHandler* handler, int priority) {
    if (!handler || hasHandler(handler)) return;
    const Entry entry{handler, priority, false};
    if (depth_ > 0) {
        pending_.push_back(entry);
        return;
    }
    // upper_bound lands after equal priorities: adding 5 to 0, 5, 5, 9 inserts at index 3, before
    // the 9.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    entries_.insert(at, entry);
}

void KeyDispatcher::removeHandler(KeyHandler* handler) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.handler == handler) e.dead = true;
        }
    }
    if (depth_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
        std::erase_if(pending_, [](const Entry& e) { return e.dead; });
    }
}

void KeyDispatcher::removeAllHandlers() {
    for (Entry& e : entries_) e.dead = true;
    pending_.clear();
    if (depth_ == 0) entries_.clear();
}

bool KeyDispatcher::hasHandler(const KeyHandler* handler) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            if (e.handler == handler && !e.dead) return true;
        }
    }
    return false;
}

template <typename Call>
bool KeyDispatcher::dispatch(Call call) {
    bool taken = false;
    ++depth_;
    // Entries are only marked while we walk (never erased or inserted), so indices hold.
    for (std::size_t i = 0; i < entries_.size() && !taken; ++i) {
        if (entries_[i].dead) continue;
        KeyHandler* handler = entries_[i].handler;
        Ref<RefCounted> hold(dynamic_cast<RefCounted*>(handler));
        taken = call(handler);
    }
    if (--depth_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.dead; });
        std::vector<Entry> added;
        // Emptied before the loop, since addHandler asks hasHandler, which also searches pending_
        // and would turn each waiting handler away as already registered.
        added.swap(pending_);
        for (const Entry& e : added) {
            if (!e.dead) addHandler(e.handler, e.priority);
        }
    }
    return taken;
}

bool KeyDispatcher::dispatchKey(Key key) {
    return dispatch([key](KeyHandler* h) { return h->onKeyPressed(key); });
}

bool KeyDispatcher::dispatchWheel(float steps) {
    return dispatch([steps](KeyHandler* h) { return h->onWheel(steps); });
}

}  // namespace stage
