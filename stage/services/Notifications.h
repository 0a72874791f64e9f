#pragma once
// The engine's immediate notification centre: observers register a callback for a name
// and are called at once, on the posting thread, whenever that name is posted.
//
// An observer is identified by (target, name). The target is only an identity: it is
// never dereferenced, and the observer must remove its registrations before it dies.
// Delivery works on a snapshot of the observers: an observer removed during a delivery
// (itself or another) is not called after its removal, and one added during a delivery
// is first called for the next post. Posting from inside a callback is allowed.
//
// The lists are guarded by a mutex, but callbacks run without it; the game posts and
// observes on the main thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class RefCounted;

class Notifications {
public:
    // `object` is what the poster passed along (may be null), borrowed for the call.
    using Callback = std::function<void(RefCounted* object)>;

    Notifications();
    ~Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    // The process's centre.
    static Notifications& shared();

    // Registers `callback` for `name` under `target`. A second registration of the same
    // (target, name) is ignored and returns false; the first callback stays.
    bool addObserver(const void* target, std::string_view name, Callback callback);
    // Removes the (target, name) observer, if any.
    void removeObserver(const void* target, std::string_view name);
    // Removes every observer of `target`.
    void removeAllObservers(const void* target);

    // Calls every observer of `name`, in registration order, with `object`.
    // Returns how many were called.
    std::size_t post(std::string_view name, RefCounted* object = nullptr);

    bool hasObserver(const void* target, std::string_view name) const;
    std::size_t observerCount() const;

private:
    struct Observer;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Observer>> observers_;  // registration order
};

}  // namespace stage
