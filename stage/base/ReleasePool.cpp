#include "stage/base/ReleasePool.h"

#include <algorithm>

#include "stage/base/RefCounted.h"

namespace stage {

ReleasePool& ReleasePool::shared() {
    // Never destroyed: objects still pooled at exit stay reachable instead of being
    // released after the services their destructors use have gone.
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}

void ReleasePool::add(RefCounted* object) {
    if (object) objects_.push_back(object);
}

void ReleasePool::drain() {
    std::vector<RefCounted*> batch;
    while (!objects_.empty()) {
        // Swap out first: a destructor may autorelease more objects while we release.
        batch.clear();
        batch.swap(objects_);
        for (RefCounted* object : batch) object->release();
    }
    // Keep the larger buffer for the next frame.
    if (batch.capacity() > objects_.capacity()) {
        batch.clear();
        objects_.swap(batch);
    }
}

bool ReleasePool::contains(const RefCounted* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace stage
