/*
 * Carries named notifications from the posting thread to handlers on the main thread. A post is
 * matched against the observer table and queues one delivery per match; the scheduled Pump then
 * calls update, which takes one delivery and runs its handler. Table, queue and retired lists
 * share one recursive mutex, and the methods ending in Locked expect the caller to hold it. init
 * must come before the first addObserver, because it records which thread is the main one.
 */
#include "common/NotificationManager.h"

#include "common/MainLoopPost.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"

namespace zq {

namespace {
constexpr const char* SOURCE = "common/NotificationManager";
}  // namespace

// The scheduler's target for the delivery: made on the main thread by init(), so the
// manager itself, which any thread may create, is never counted by the scheduler.
class NotificationManager::Pump : public stage::RefCounted {
public:
    void update(float dt) override { NotificationManager::instance()->update(dt); }
};

// std::less gives a total order even for pointers to unrelated objects, which the built-in < does
// not promise. Sorting by target first means that a post reaches its observers in order of target
// address, not of registration.
bool NotificationManager::KeyLess::operator()(const Key& a, const Key& b) const {
    if (a.target != b.target) return std::less<const stage::RefCounted*>()(a.target, b.target);
    return a.name < b.name;
}

NotificationManager* NotificationManager::instance() {
    // Made on first use on whatever thread; never retained, released or destroyed.
    static NotificationManager* const manager = stage::adopt(new NotificationManager()).leak();
    return manager;
}

void NotificationManager::init() {
    NotificationManager* manager = instance();
    {
        std::lock_guard<std::recursive_mutex> lock(manager->mutex_);
        manager->mainThread_ = std::this_thread::get_id();
        manager->initialised_ = true;
    }
    // A repeated init keeps the same pump and schedules it only if the scheduler has lost it, so a
    // frame never delivers twice.
    if (!manager->pump_) manager->pump_ = stage::make<Pump>();
    stage::Scheduler& scheduler = stage::Scheduler::shared();
    if (!scheduler.isUpdateScheduled(manager->pump_.get())) scheduler.scheduleUpdate(manager->pump_.get(), 0, false);
    setMainLoopPoster([](const std::string& name) { NotificationManager::instance()->postNotification(name); });
}

bool NotificationManager::onMainThreadLocked() const {
    // False on every thread until init has run, so the unset thread id is never relied on.
    return initialised_ && std::this_thread::get_id() == mainThread_;
}

bool NotificationManager::addObserver(stage::RefCounted* target, Handler handler, const std::string& name,
                                      stage::RefCounted* object) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!onMainThreadLocked()) {
        // The observer holds references, which only the main thread may count.
        STAGE_LOG_ERROR_AT(SOURCE);
        return false;
    }
    Key key{target, name};
    // A duplicate is turned away before an observer is built, so no reference is taken on the
    // target or the object.
    if (observers_.count(key)) return false;
    observers_.emplace(std::move(key), std::make_shared<NotificationObserver>(target, handler, name, object));
    return true;
}

bool NotificationManager::observerExisted(const stage::RefCounted* target, const std::string& name) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return observers_.count(Key{target, name}) != 0;
}

int NotificationManager::removeAllObservers(const stage::RefCounted* target) {
    std::vector<std::shared_ptr<NotificationObserver>> removed;
    std::vector<Delivery> cancelled;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Queued deliveries share ownership of their observers, so clearing the table alone would
        // still let them reach the target.
        removeFromQueueLocked(target, cancelled);
        for (auto it = observers_.begin(); it != observers_.end();) {
            if (it->first.target == target) {
                // Moved out rather than just erased, so that the last reference is not dropped
                // while the lock is held.
                removed.push_back(std::move(it->second));
                it = observers_.erase(it);
            } else {
                ++it;
            }
        }
        if (!onMainThreadLocked()) {
            const int count = static_cast<int>(removed.size());
            // After this move the local vectors are empty, and their destruction on this thread
            // releases nothing.
            retireLocked(std::move(removed), std::move(cancelled));
            return count;
        }
    }
    // Dropped outside the lock: a target's destructor may come back here.
    const int count = static_cast<int>(removed.size());
    cancelled.clear();
    removed.clear();
    return count;
}

void NotificationManager::postNotification(const std::string& name, stage::RefCounted* object) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (object && !onMainThreadLocked()) {
        // Holding the object would count a reference off the main thread.
        STAGE_LOG_ERROR_AT(SOURCE);
        return;
    }
    // Matching happens at the time of the post, not at delivery: an observer added later does not
    // receive it.
    for (const auto& [key, observer] : observers_) {
        if (key.name == name) queue_.push_back(Delivery{observer, stage::Ref<stage::RefCounted>(object)});
    }
}

int NotificationManager::removeFromQueue(const stage::RefCounted* target) {
    // Declared before the lock and therefore destroyed after it, so on the main thread the
    // references are dropped with the mutex free.
    std::vector<Delivery> removed;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const int count = removeFromQueueLocked(target, removed);
    if (!onMainThreadLocked()) retireLocked({}, std::move(removed));
    return count;
}

int NotificationManager::removeFromQueueLocked(const stage::RefCounted* target, std::vector<Delivery>& removed) {
    int count = 0;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->observer->getTarget() == target) {
            removed.push_back(std::move(*it));
            it = queue_.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}

void NotificationManager::retireLocked(std::vector<std::shared_ptr<NotificationObserver>> observers,
                                       std::vector<Delivery> deliveries) {
    for (auto& o : observers) retired_.observers.push_back(std::move(o));
    for (auto& d : deliveries) retired_.deliveries.push_back(std::move(d));
}

void NotificationManager::update(float) {
    std::unique_lock<std::recursive_mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    // Taking the retired items here, on the main thread, is what finally drops their references,
    // when this local goes out of scope.
    Retired retired = std::move(retired_);
    retired_ = Retired{};
    if (queue_.empty()) {
        // Unlocked by hand: retired is declared after lock, so it would otherwise be destroyed
        // with the mutex still held.
        lock.unlock();
        return;
    }
    // Taken off under the lock, delivered outside it; the delivery keeps its observer
    // (and so the target) alive until the handler has returned.
    Delivery delivery = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    delivery.observer->performSelector(delivery.object.get());
}

std::size_t NotificationManager::queuedCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return queue_.size();
}

std::size_t NotificationManager::observerCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return observers_.size();
}

}  // namespace zq
