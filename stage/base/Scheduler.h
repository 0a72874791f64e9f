#pragma once
// Per-frame work by target. A target is any RefCounted object; the scheduler holds one
// reference on it while it has work registered, so a target that unschedules its last
// work inside its own update is destroyed only after that update has returned (at the
// end of the scheduler's pass), never under its own feet.
//
// Two kinds of work:
//   - the update: each frame calls target->update(dt); one per target; ordered by priority
//     (lower first), equal priorities in registration order;
//   - keyed callbacks: `schedule(target, key, callback, interval)`, called every frame
//     (interval 0) or every `interval` seconds with the time since the last call; they run
//     after all updates, in registration order.
//
// Pausing is by target and covers all of its work. Work added during a pass starts on the
// next pass; work removed during a pass does not run again in it. Main thread only.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stage {

class RefCounted;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // Priority of engine work that must run before every game update.
    static constexpr int kSystemPriority = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The process's scheduler, the one the Stage advances each frame.
    static Scheduler& shared();

    // Registers target->update(dt) each frame. `paused` becomes the target's pause state.
    // A target already updating keeps its place and priority.
    void scheduleUpdate(RefCounted* target, int priority = 0, bool paused = false);
    void unscheduleUpdate(RefCounted* target);
    bool isUpdateScheduled(const RefCounted* target) const;

    // Registers a callback under (target, key); a second registration under the same key
    // replaces the callback and interval and restarts the interval. `paused` becomes the
    // target's pause state.
    void schedule(RefCounted* target, std::string_view key, Callback callback, float interval = 0.0f,
                  bool paused = false);
    void unschedule(RefCounted* target, std::string_view key);
    bool isScheduled(const RefCounted* target, std::string_view key) const;

    // Removes all work of the target (its update and its callbacks).
    void unscheduleAllForTarget(RefCounted* target);
    // Removes all work of every target.
    void unscheduleAll();

    // Pause and resume all work of a target. A target without work is left alone.
    void pauseTarget(RefCounted* target);
    void resumeTarget(RefCounted* target);
    bool isTargetPaused(const RefCounted* target) const;

    // Seconds until the next pass has work to run: 0 when an unpaused update or per-frame
    // callback is registered, the shortest wait of the unpaused interval callbacks
    // otherwise, and a negative number when nothing is registered or all of it is paused.
    double secondsUntilDue() const;

    // Runs one pass: every unpaused update, then every due callback.
    void update(float dt);

    // Number of registered pieces of work (updates and callbacks).
    std::size_t workCount() const;

private:
    struct Target;
    struct Work {
        RefCounted* target = nullptr;
        Target* record = nullptr;
        bool isUpdate = false;
        int priority = 0;
        std::string key;
        Callback callback;
        float interval = 0.0f;
        float elapsed = 0.0f;
        bool dead = false;
    };
    struct Target {
        bool paused = false;
        std::vector<Work*> work;
    };

    Work* add(RefCounted* target, bool paused);
    void remove(Work* work);
    Work* find(const RefCounted* target, bool isUpdate, std::string_view key) const;
    void insertUpdate(std::unique_ptr<Work> work);
    void finishPass(bool endOfPass);
    void releaseDeferred();

    std::vector<std::unique_ptr<Work>> updates_;    // sorted by priority, stable
    std::vector<std::unique_ptr<Work>> callbacks_;  // registration order
    std::vector<std::unique_ptr<Work>> pending_;    // added during a pass
    std::unordered_map<const RefCounted*, Target> targets_;
    std::vector<RefCounted*> toRelease_;            // references dropped after a pass
    std::size_t deadCount_ = 0;
    bool inPass_ = false;
};

}  // namespace stage
