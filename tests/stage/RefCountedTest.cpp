/*
 * Checks reference counting at three levels: manual retain and release, the shared release pool,
 * and the Ref smart pointer. Test objects add to a counter in their destructor, so a test can tell
 * the exact step at which one dies. A new object starts with one reference; autorelease leaves
 * that reference to the pool, which drops it at the next drain.
 */
#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"
#include "stage/base/ReleasePool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts destructions so a test can see exactly when an object goes.
class Probe : public stage::RefCounted {
public:
    // The counter is written from the destructor, so it must outlive the probe.
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Autoreleases another object from its destructor, as a node releasing a temporary does.
class Chain : public stage::RefCounted {
public:
    Chain(int* destroyed, int depth) : destroyed_(destroyed), depth_(depth) {}
    ~Chain() override {
        ++*destroyed_;
        // Each destructor puts the next link into the pool until depth reaches 0, so a start depth
        // of 3 makes four objects: 3, 2, 1 and 0.
        if (depth_ > 0) (new Chain(destroyed_, depth_ - 1))->autorelease();
    }

private:
    int* destroyed_;
    int depth_;
};

TEST(RefCounted, CountsAndDestroysAtZero) {
    int destroyed = 0;
    auto* p = new Probe(&destroyed);
    EXPECT_TRUE(p->isSingleReference());
    p->retain();
    EXPECT_EQ(p->referenceCount(), 2u);
    EXPECT_FALSE(p->isSingleReference());
    p->release();
    EXPECT_TRUE(p->isSingleReference());
    EXPECT_EQ(destroyed, 0);
    p->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(ReleasePool, DrainReleasesUnlessRetained) {
    int destroyed = 0;
    stage::ReleasePool& pool = stage::ReleasePool::shared();
    // The pool is shared by the whole process, so it is emptied first to keep leftovers from other
    // code out of this test.
    pool.drain();
    auto* dropped = new Probe(&destroyed);
    auto* kept = new Probe(&destroyed);
    dropped->autorelease();
    kept->autorelease();
    EXPECT_TRUE(pool.contains(kept));
    stage::Ref<Probe> holder = kept;  // a reference taken before the end of the frame
    EXPECT_EQ(destroyed, 0);
    pool.drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_TRUE(kept->isSingleReference());
    holder.reset();
    EXPECT_EQ(destroyed, 2);
}

TEST(ReleasePool, AutoreleaseTwiceDropsTwoReferences) {
    int destroyed = 0;
    auto* p = new Probe(&destroyed);
    // The pool will drop one reference for each autorelease, so the object needs two. With only
    // one, the second drop would reach a destroyed object.
    p->retain();
    p->autorelease();
    p->autorelease();
    stage::ReleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(ReleasePool, ObjectsAutoreleasedDuringDrainGoInTheSameDrain) {
    int destroyed = 0;
    (new Chain(&destroyed, 3))->autorelease();
    stage::ReleasePool::shared().drain();
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(stage::ReleasePool::shared().size(), 0u);
}

TEST(Ref, HoldsCopiesMovesAndAdopts) {
    int destroyed = 0;
    {
        stage::Ref<Probe> a = stage::adopt(new Probe(&destroyed));
        EXPECT_TRUE(a->isSingleReference());
        stage::Ref<Probe> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        stage::Ref<Probe> c = std::move(b);
        // Moving leaves b empty and transfers its reference, which is why the count stays at 2.
        EXPECT_FALSE(b);
        EXPECT_EQ(a->referenceCount(), 2u);
        stage::Ref<stage::RefCounted> base = c;  // converting copy
        EXPECT_EQ(a->referenceCount(), 3u);
        c = nullptr;
        // After c lets go, a and base hold the object. Assigning it to base again must take and
        // drop one reference, leaving 2.
        base = a.get();  // assigning the same object keeps the count right
        EXPECT_EQ(a->referenceCount(), 2u);
        stage::Ref<Probe>& alias = a;
        a = alias;  // self-assignment
        EXPECT_EQ(a->referenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, AutoreleaseHandsTheReferenceToThePool) {
    int destroyed = 0;
    Probe* raw = nullptr;
    {
        stage::Ref<Probe> r = stage::make<Probe>(&destroyed);
        raw = r.autorelease();
        EXPECT_FALSE(r);
    }
    EXPECT_EQ(destroyed, 0);
    // The count is still 1, but that reference now belongs to the pool, so raw is valid only until
    // the drain.
    EXPECT_TRUE(raw->isSingleReference());
    stage::ReleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
