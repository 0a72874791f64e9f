#pragma once
// The per-frame release pool: objects handed over with RefCounted::autorelease lose that
// reference when the pool drains. The Stage drains it at the end of every frame; code
// that runs without a Stage (unit tests of the rules) drains it itself. Main thread only.

#include <cstddef>
#include <vector>

namespace stage {

class RefCounted;

class ReleasePool {
public:
    // The process's pool (main thread).
    static ReleasePool& shared();

    // Takes over one reference of `object`; the same object may be added several times,
    // and each addition is dropped once.
    void add(RefCounted* object);

    // Drops every reference held. Objects autoreleased by destructors during the drain
    // are dropped in the same drain.
    void drain();

    // Number of references currently held.
    std::size_t size() const { return objects_.size(); }

    // True when the pool holds a reference to `object`.
    bool contains(const RefCounted* object) const;

private:
    ReleasePool() = default;

    std::vector<RefCounted*> objects_;
};

}  // namespace stage
