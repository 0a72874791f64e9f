/*
 * Counts references in place and deletes the object when the last one is released. Each counting
 * call first checks the thread against the one recorded at construction.
 */
#include "stage/base/RefCounted.h"

#include <cassert>

#include "stage/base/Log.h"
#include "stage/base/ReleasePool.h"

namespace stage {

RefCounted::RefCounted() : owner_(std::this_thread::get_id()) {}

RefCounted::~RefCounted() = default;

void RefCounted::checkThread() const {
#ifndef NDEBUG
    assert(owner_ == std::this_thread::get_id() &&
           "RefCounted objects are counted on the thread that made them (the main thread)");
#endif
}

void RefCounted::retain() {
    checkThread();
    ++count_;
}

void RefCounted::release() {
    checkThread();
    if (count_ == 0) {
        // A release without a matching reference: a programmer's error; keep going.
        STAGE_LOG_ERROR_AT("stage/RefCounted");
        return;
    }
    // The object may be gone after this, so no member can be touched below.
    if (--count_ == 0) delete this;
}

RefCounted* RefCounted::autorelease() {
    checkThread();
    // The count is not raised: the pool takes over a reference the caller already holds.
    ReleasePool::shared().add(this);
    return this;
}

void RefCounted::update(float) {}

}  // namespace stage
