/*
 * Keeps callbacks in one mutex-guarded list and calls the matching ones on the posting thread. A
 * post copies shared pointers to the matches under the lock, then releases it, so a callback may
 * add, remove or post without deadlock. Removal both drops the entry from the list and clears its
 * flag, which is how a post already under way learns of it.
 */
#include "stage/services/Notifications.h"

#include <algorithm>
#include <utility>

namespace stage {

// Shared by the list and the snapshots of running posts. The name is an owned copy, so the
// caller's view need not outlive the registration.
struct Notifications::Observer {
    const void* target;
    std::string name;
    Callback callback;
    // Cleared under the mutex on removal; a delivery in progress checks it before each call.
    bool active = true;
};

Notifications::Notifications() = default;
Notifications::~Notifications() = default;

Notifications& Notifications::shared() {
    static Notifications centre;
    return centre;
}

bool Notifications::addObserver(const void* target, std::string_view name, Callback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both parts must match to count as a duplicate: one target may observe several names, and
    // several targets one name.
    for (const auto& o : observers_)
        if (o->target == target && o->name == name) return false;
    observers_.push_back(std::make_shared<Observer>(Observer{target, std::string(name), std::move(callback)}));
    return true;
}

void Notifications::removeObserver(const void* target, std::string_view name) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target || o->name != name) return false;
        o->active = false;
        return true;
    });
}

void Notifications::removeAllObservers(const void* target) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->active = false;
        return true;
    });
}

std::size_t Notifications::post(std::string_view name, RefCounted* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& o : observers_)
            if (o->name == name) snapshot.push_back(o);
    }
    std::size_t called = 0;
    for (const auto& o : snapshot) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!o->active) continue;
        }
        // The snapshot keeps the observer (and its callback) alive even if the callback
        // removes it.
        if (o->callback) o->callback(object);
        // An active observer counts even when its callback is empty. With three matches where the
        // first removes the second, the result is 2.
        ++called;
    }
    return called;
}

bool Notifications::hasObserver(const void* target, std::string_view name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; });
}

std::size_t Notifications::observerCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return observers_.size();
}

}  // namespace stage
