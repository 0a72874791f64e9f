#pragma once
// The framework's channel for news that may come from any thread (the game-services
// SDK's sign-in outcomes): a post only queues the news, and the main loop delivers the
// queue one item per frame. Observers are keyed by (target, name): a target listens to a
// name at most once, and all of a target's names are removed at once.
//
// Start-up: call NotificationManager::init() on the main thread before anything can post
// (the application does it as it launches; call it again after a Stage reset). init()
// registers the per-frame delivery with the scheduler and takes the main loop's news
// (postToMainLoop). instance() may be first used on any thread: it only makes the empty
// manager, touching neither the scheduler nor any reference count; until init() has run
// posts wait in the queue.
//
// Threads. One recursive mutex guards the table and the queue. Any thread may post a name
// without an object; it only queues under the lock. Everything that counts references
// happens on the main thread: observers are added there (and refused elsewhere), a post
// with an object is made there (refused elsewhere), and observers or queued objects
// removed on another thread are handed to the main thread, which drops them at its next
// delivery. The delivery itself never waits for the lock (a frame on which another thread
// holds it delivers nothing); it takes one item off the queue under the lock and calls the
// handler outside it, so a handler that waits for another thread cannot deadlock a thread
// that is posting. An observer removed during its own delivery, even when that drops its
// target's last other reference, lives until the delivery returns.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/NotificationObserver.h"
#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace zq {

class NotificationManager : public stage::RefCounted {
public:
    using Handler = NotificationObserver::Handler;

    // Main thread, at start-up and after a Stage reset: see the file comment.
    static void init();
    // The single manager (never destroyed).
    static NotificationManager* instance();

    // Main thread. Keeps an existing (target, name) registration as it is; false then,
    // and false (with the error line) on another thread.
    bool addObserver(stage::RefCounted* target, Handler handler, const std::string& name,
                     stage::RefCounted* object = nullptr);
    template <class T>
    bool addObserver(T* target, void (T::*handler)(stage::RefCounted*), const std::string& name,
                     stage::RefCounted* object = nullptr) {
        return addObserver(static_cast<stage::RefCounted*>(target), static_cast<Handler>(handler), name, object);
    }
    bool observerExisted(const stage::RefCounted* target, const std::string& name) const;
    // Removes every name of `target` and its queued deliveries; returns the names removed.
    int removeAllObservers(const stage::RefCounted* target);
    // Queues one delivery per observer of `name`, in table order. Off the main thread only
    // without an object.
    void postNotification(const std::string& name, stage::RefCounted* object);
    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    // Drops the queued deliveries to `target`'s observers; returns how many.
    int removeFromQueue(const stage::RefCounted* target);

    // The per-frame delivery (main thread).
    void update(float dt) override;

    std::size_t queuedCount() const;
    std::size_t observerCount() const;
    // The lock over the table and the queue; a thread holding it keeps the frame's
    // delivery back.
    std::recursive_mutex& mutex() const { return mutex_; }

protected:
    NotificationManager() = default;
    ~NotificationManager() override = default;

private:
    struct Key {
        const stage::RefCounted* target;
        std::string name;
    };
    struct KeyLess {
        bool operator()(const Key& a, const Key& b) const;
    };
    struct Delivery {
        std::shared_ptr<NotificationObserver> observer;
        stage::Ref<stage::RefCounted> object;
    };
    // What was let go of off the main thread, dropped by the main thread.
    struct Retired {
        std::vector<std::shared_ptr<NotificationObserver>> observers;
        std::vector<Delivery> deliveries;
    };
    class Pump;

    bool onMainThreadLocked() const;
    int removeFromQueueLocked(const stage::RefCounted* target, std::vector<Delivery>& removed);
    void retireLocked(std::vector<std::shared_ptr<NotificationObserver>> observers, std::vector<Delivery> deliveries);

    mutable std::recursive_mutex mutex_;
    std::map<Key, std::shared_ptr<NotificationObserver>, KeyLess> observers_;
    std::deque<Delivery> queue_;
    Retired retired_;
    std::thread::id mainThread_;
    bool initialised_ = false;
    stage::Ref<stage::RefCounted> pump_;  // the scheduler's target; main thread only
};

}  // namespace zq
