#pragma once
// The base of every engine object whose lifetime is shared: scene nodes, textures,
// actions, and game objects such as the poker table's rules engine.
//
// The count is intrusive and NOT atomic: a RefCounted object belongs to the main thread.
// Retain and release it there only (debug builds check that the thread that made the
// object is the one that counts it). Another thread may hold a pointer only while the
// main thread keeps a reference for it, and must never retain or release.
//
// A new object starts with one reference, its creator's. `autorelease` hands that
// reference to the release pool, which drops it at the end of the frame: a factory's
// object therefore lives past the frame only if someone retained it (a parent node,
// a Ref<> member, the scheduler).

#include <cstdint>
#include <thread>

namespace stage {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    // Takes one more reference.
    void retain();
    // Drops one reference; the object is destroyed when none is left.
    void release();
    // Hands one reference to the release pool; it is dropped when the pool drains at the
    // end of the frame. Returns this object for chaining in factories.
    RefCounted* autorelease();

    // True when exactly one reference is left.
    bool isSingleReference() const { return count_ == 1; }
    std::uint32_t referenceCount() const { return count_; }

    // The per-frame hook the scheduler calls for a target registered with
    // Scheduler::scheduleUpdate; `dt` is the frame's elapsed time in seconds.
    virtual void update(float dt);

protected:
    RefCounted();
    virtual ~RefCounted();

private:
    void checkThread() const;

    std::uint32_t count_ = 1;
    // Kept in every build so the layout does not depend on NDEBUG (code built either way
    // links against the same library); only debug builds compare it.
    std::thread::id owner_;
};

}  // namespace stage
