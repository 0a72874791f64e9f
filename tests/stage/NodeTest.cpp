/*
 * Tests the scene tree's base class: coordinate transforms, child order and ownership, enter and
 * exit hooks, per-frame time, and cascading colour and opacity. Helper nodes record their hooks in
 * a log or count their updates, and a never-ending action counts its steps. Tests that need a
 * running tree start a scene on the stage, and frames are then stepped by hand. Several tests
 * change the tree from inside a hook, while the parent is still walking its children.
 */
#include "stage/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/scene/Action.h"
#include "stage/base/ReleasePool.h"
#include "stage/scene/Scene.h"
#include "stage/base/Scheduler.h"
#include "stage/actions/ScaleTo.h"

namespace {

using stage::Node;
using stage::Ref;
using stage::Size;
using stage::Vec2;

void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    // Rotations go through floating-point sines and cosines, so results are compared with a small
    // tolerance.
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// A node that writes its hooks into a shared log.
class Hooked : public Node {
public:
    static Hooked* create(std::string name, std::vector<std::string>* log) {
        Ref<Hooked> n = stage::adopt(new Hooked(std::move(name), log));
        // The factory's reference goes to the release pool, so a caller who wants to keep the node
        // needs a parent or a Ref for it.
        return n->init() ? n.autorelease() : nullptr;
    }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(name_ + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back(name_ + ".entered");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        log_->push_back(name_ + ".leaving");
    }
    void onExit() override {
        Node::onExit();
        log_->push_back(name_ + ".exit");
    }
    void cleanup() override {
        Node::cleanup();
        log_->push_back(name_ + ".cleanup");
    }
    // Counted and not logged, so that frames do not mix with the hook order the tests compare.
    void update(float) override { ++updates; }
    int updates = 0;

private:
    Hooked(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    std::string name_;
    std::vector<std::string>* log_;
};

// Counts its steps; never done.
class Counting : public stage::Action {
public:
    static Counting* create() { return stage::adopt(new Counting()).autorelease(); }
    void step(float) override { ++steps; }
    // Never finishing means the action goes on until it is cleaned up, so its step count mirrors
    // the frames in which the node's time ran.
    bool isDone() const override { return false; }
    int steps = 0;
};

// The hook log outlives the scene, which the fixture takes down after the test body.
class NodeTest : public StageTest {
protected:
    std::vector<std::string> log;
};

// The anchor is a fraction of the size: {0.5, 0.5} on a 10 x 20 box is the point (5, 10).
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool flipX;
    Vec2 local;     // a point in the node
    Vec2 expected;  // where it lands in the parent
};

TEST_F(NodeTest, NodeToParentTransformsByCase) {
    // The point is flipped in the box, taken relative to the anchor, scaled, rotated and moved to
    // the position. Scale about anchor: (10, 20) less (5, 10) is (5, 10), scaled to (10, 30),
    // moved to (110, 80). Rotate about anchor: (10, 5) less (5, 5) is (5, 0), turned clockwise to
    // (0, -5), moved to (50, 45). The last row flips x from 0 to 10, exactly the anchor, so
    // scaling leaves it in place.
    const TransformCase cases[] = {
        {"identity", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, false, {3, 4}, {3, 4}},
        {"translate", {100, 50}, {0, 0}, {10, 10}, 1, 1, 0, false, {3, 4}, {103, 54}},
        {"anchor centre", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, false, {0, 0}, {95, 40}},
        {"scale about anchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 2, 3, 0, false, {10, 20}, {110, 80}},
        {"rotate 90 clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {1, 0}, {0, -1}},
        {"rotate about anchor", {50, 50}, {0.5f, 0.5f}, {10, 10}, 1, 1, 90, false, {10, 5}, {50, 45}},
        {"flip mirrors the box", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, true, {2, 3}, {8, 3}},
        {"flip with anchor and scale", {100, 0}, {1, 0}, {10, 10}, 2, 2, 0, true, {0, 0}, {100, 0}},
    };
    for (const TransformCase& c : cases) {
        Ref<Node> n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->setFlippedX(c.flipX);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.expected, c.name);
        // The same pair is used backwards, so the two matrices must be inverses of each other.
        expectNear(n->getParentToNodeTransform().apply(c.expected), c.local, std::string(c.name) + " inverse");
    }
}

TEST_F(NodeTest, WorldTransformFollowsAncestorsAndRoundTrips) {
    Ref<Node> root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(100, 100);
    mid->setRotation(90);
    mid->setScale(2);
    leaf->setPosition(10, 0);
    // The leaf's (10, 0) is doubled to (20, 0) by the middle node, turned clockwise to (0, -20)
    // and moved by the root to (100, 80).
    expectNear(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 80), "leaf origin");
    const Vec2 world(123.5f, 77.25f);
    expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(world)), world, "round trip");

    // The cache notices changes above the node.
    root->setPosition(0, 0);
    expectNear(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(0, -20), "after moving the root");
    mid->setRotation(0);
    // With the rotation gone, the scale of 2 remains: world (20, 0) is (10, 0) in the middle node,
    // where the leaf's origin sits.
    expectNear(leaf->convertToNodeSpace(Vec2(20, 0)), Vec2(0, 0), "after turning back");
}

TEST_F(NodeTest, IgnoredAnchorPlacesTheCornerAndConvertsRelativeToTheAnchor) {
    Ref<Node> n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setIgnoreAnchorPointForPosition(true);
    n->setPosition(10, 10);
    // With the anchor ignored the lower-left corner goes to the position, which puts the anchor at
    // (10 + 50, 10 + 25) = (60, 35).
    expectNear(n->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 10), "corner at the position");
    n->setScale(2);  // still about the centre
    expectNear(n->convertToWorldSpace(Vec2(50, 25)), Vec2(60, 35), "centre stays");
    expectNear(n->convertToNodeSpaceAR(Vec2(60, 35)), Vec2(0, 0), "AR origin is the anchor");
    stage::Touch touch{1, Vec2(60, 35), Vec2(60, 35), Vec2(60, 35)};
    // The same world point that is (0, 0) relative to the anchor is (50, 25) measured from the
    // corner.
    expectNear(n->convertTouchToNodeSpace(touch), Vec2(50, 25), "touch");
}

TEST_F(NodeTest, BoundingBoxCoversScaleAndRotation) {
    Ref<Node> n = Node::create();
    n->setContentSize(Size(20, 10));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setScale(2);
    stage::Rect box = n->getBoundingBox();
    // The 20 x 10 box doubled is 40 x 20 around (100, 100), so x starts at 80 and y ends at 110.
    // The quarter turn below swaps the two sides.
    EXPECT_FLOAT_EQ(box.minX(), 80);
    EXPECT_FLOAT_EQ(box.maxY(), 110);
    n->setRotation(90);
    box = n->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, ZOrderKeepsArrivalAmongEqualsAndReorderMovesBehindThem) {
    Ref<Node> parent = Node::create();
    struct Add {
        int tag, z;
    };
    for (Add a : {Add{1, 0}, Add{2, -1}, Add{3, 0}, Add{4, 2}, Add{5, -1}}) {
        Node* c = Node::create();
        parent->addChild(c, a.z, a.tag);
    }
    auto tags = [&] {
        std::vector<int> out;
        for (Node* c : parent->getChildren()) out.push_back(c->getTag());
        return out;
    };
    // Sorted by z with equals in order of arrival: 2 and 5 at -1, 1 and 3 at 0, 4 at 2.
    EXPECT_EQ(tags(), (std::vector<int>{2, 5, 1, 3, 4}));
    parent->reorderChild(parent->getChildByTag(1), 0);  // same z: goes behind the other 0
    EXPECT_EQ(tags(), (std::vector<int>{2, 5, 3, 1, 4}));
    // Setting z on the child itself must also move it within the parent's list, here to the very
    // end.
    parent->getChildByTag(2)->setZOrder(5);
    EXPECT_EQ(tags(), (std::vector<int>{5, 3, 1, 4, 2}));
    EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), 5);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, ChildrenLiveAsLongAsTheirParentHoldsThem) {
    int destroyedBefore = 0;
    Ref<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    stage::ReleasePool::shared().drain();  // the factory's reference goes
    // After the drain the parent's reference is the one left.
    EXPECT_TRUE(child->isSingleReference());
    // Taken before the removal, which gives up the parent's reference and would otherwise destroy
    // the child.
    Ref<Node> keep = child;
    parent->removeChildByTag(7);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(keep->isSingleReference());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    (void)destroyedBefore;

    // A node with a parent is not adopted twice.
    Ref<Node> other = Node::create();
    parent->addChild(child);
    other->addChild(child);
    // The second addChild is ignored: the child stays with its first parent and the other list
    // stays empty.
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitHooksReachTheSubtreeInOrder) {
    Ref<stage::Scene> scene = stage::Scene::create();
    Hooked* a = Hooked::create("a", &log);
    Hooked* b = Hooked::create("b", &log);
    scene->addChild(a);
    a->addChild(b);
    stage::Stage::instance().runWithScene(scene.get());
    // Each override logs after calling the base, which has handled the children already.
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "a.enter", "b.entered", "a.entered"}));
    EXPECT_TRUE(a->isRunning() && b->isRunning());

    log.clear();
    Hooked* late = Hooked::create("late", &log);
    a->addChild(late);  // added on screen: enters at once
    // The parent has already finished entering, so the newcomer gets both hooks within addChild,
    // without a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.entered"}));

    log.clear();
    scene->removeChild(a);
    // Removal runs in three passes over the subtree: leaving, exit, clean-up. One pass is through
    // before the next starts, and within each the children log ahead of their parent, siblings in
    // order of arrival.
    EXPECT_EQ(log, (std::vector<std::string>{"b.leaving", "late.leaving", "a.leaving", "b.exit", "late.exit",
                                             "a.exit", "b.cleanup", "late.cleanup", "a.cleanup"}));
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, TimeRunsOnlyOnScreenAndUnpausedAndPauseOutlivesAVisit) {
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    Ref<Hooked> n = Hooked::create("n", &log);
    // Scheduling and running an action off screen is allowed; the work is kept and waits until the
    // node enters.
    n->scheduleUpdate();
    Counting* act = Counting::create();
    n->runAction(act);
    backend.step(kFrame);
    EXPECT_EQ(n->updates, 0);  // not on screen yet
    EXPECT_EQ(act->steps, 0);

    n->pause();  // paused while off screen...
    scene->addChild(n.get());
    backend.step(kFrame);
    EXPECT_EQ(n->updates, 0);  // ...stays paused when it enters
    n->resume();
    backend.step(kFrame);
    EXPECT_EQ(n->updates, 1);
    EXPECT_EQ(act->steps, 1);

    n->removeFromParent(/*cleanup=*/false);  // off screen: waits, keeps its work
    backend.step(kFrame);
    EXPECT_EQ(n->updates, 1);
    EXPECT_TRUE(stage::Scheduler::shared().isUpdateScheduled(n.get()));
    scene->addChild(n.get());
    backend.step(kFrame);
    // Of the five frames stepped so far, two count: the one after resume and this one. The others
    // fell while the node was off screen or paused.
    EXPECT_EQ(n->updates, 2);
    EXPECT_EQ(act->steps, 2);

    n->removeFromParent();  // with clean-up: its work ends
    EXPECT_FALSE(stage::Scheduler::shared().isUpdateScheduled(n.get()));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The scheduler and the action must have let go as well, or the node would live on after its
    // owner drops it.
    EXPECT_TRUE(n->isSingleReference());  // nothing else holds it now
}

TEST_F(NodeTest, PausingANodeLeavesItsChildrenRunning) {
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    Hooked* parent = Hooked::create("p", &log);
    Hooked* child = Hooked::create("c", &log);
    parent->addChild(child);
    scene->addChild(parent);
    parent->scheduleUpdate();
    child->scheduleUpdate();
    // The pause is not handed down, so the child's update still runs in the frame below.
    parent->pause();
    backend.step(kFrame);
    EXPECT_EQ(parent->updates, 0);
    EXPECT_EQ(child->updates, 1);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Ref<Node> parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Neither ancestor passes its opacity on yet, so the grandchild shows its own full value.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    child->setCascadeOpacityEnabled(true);
    // The child hands down its 128, still unaffected by the parent, whose cascade is off.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // Both halves now multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    child->setColor({255, 0, 128});
    child->setCascadeColorEnabled(true);
    // Colour has a switch of its own. The grandchild takes the child's colour unchanged, having
    // set none itself.
    EXPECT_EQ(grandchild->getDisplayedColor(), (stage::Color3B{255, 0, 128}));
}

TEST_F(NodeTest, RemoveAllChildrenSurvivesAnExitHookThatRemovesASibling) {
    // An exit hook that edits its parent's children must not break the loop over them.
    class Remover : public Node {
    public:
        static Remover* create() { return stage::adopt(new Remover()).autorelease(); }
        void onExit() override {
            Node::onExit();
            // The parent is checked first, since the hook may run when the node no longer has one.
            if (getParent() && sibling) getParent()->removeChild(sibling);
        }
        Node* sibling = nullptr;
    };
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    Remover* first = Remover::create();
    Node* second = Node::create();
    first->sibling = second;
    scene->addChild(first);
    scene->addChild(second);
    // Removing the first child makes its hook remove the second, so the list shrinks under the
    // loop. The second child must still leave properly and not be left running.
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(second->isRunning());
}

TEST_F(NodeTest, AChildAddedByASiblingsEnterHookEntersAsWell) {
    // A widget's enter hook that puts a sibling beside it (a panel it opens at once)
    // runs while the parent is entering: the sibling must come on screen too.
    class Opener : public Node {
    public:
        static Opener* create() { return stage::adopt(new Opener()).autorelease(); }
        void onEnter() override {
            Node::onEnter();
            // The check on the panel's parent means it is added once, even if the opener enters
            // again.
            if (panel && !panel->getParent()) getParent()->addChild(panel);
        }
        Node* panel = nullptr;
    };
    Ref<Node> parent = Node::create();
    Opener* opener = Opener::create();
    Hooked* panel = Hooked::create("panel", &log);
    opener->panel = panel;
    parent->addChild(opener);
    // Scheduled before the panel has a parent; the update count at the end shows that this carried
    // over when it came on screen.
    panel->scheduleUpdate();
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    // The parent was built off screen, so the opener enters, and adds the panel, in the middle of
    // the parent's own entering.
    scene->addChild(parent.get());
    ASSERT_EQ(panel->getParent(), parent.get());
    EXPECT_TRUE(panel->isRunning());
    // Each hook appears once: the panel is neither skipped by the parent's walk nor entered a
    // second time by it.
    EXPECT_EQ(log, (std::vector<std::string>{"panel.enter", "panel.entered"}));
    backend.step(kFrame);
    EXPECT_EQ(panel->updates, 1) << "its time runs";
}

TEST_F(NodeTest, ASiblingRemovedByAnExitHookWhileItsParentLeavesLeavesToo) {
    // The parent is leaving, so it no longer counts as running when the hook removes the
    // sibling; the sibling must leave all the same, not stay running off screen.
    class Remover : public Node {
    public:
        static Remover* create() { return stage::adopt(new Remover()).autorelease(); }
        void onExit() override {
            Node::onExit();
            // Without clean-up the sibling keeps its scheduled update, so a node wrongly left
            // running would go on counting frames.
            if (sibling && sibling->getParent()) sibling->removeFromParent(/*cleanup=*/false);
        }
        Node* sibling = nullptr;
    };
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    Ref<Node> parent = Node::create();
    Remover* first = Remover::create();
    // Held by a Ref, since the hook's removal ends the parent's hold on it and the checks below
    // still need the node.
    Ref<Hooked> second = Hooked::create("second", &log);
    first->sibling = second.get();
    parent->addChild(first);
    parent->addChild(second.get());
    second->scheduleUpdate();
    scene->addChild(parent.get());
    backend.step(kFrame);
    // Confirms that the update really ran on screen; otherwise the unchanged count at the end
    // would prove nothing.
    ASSERT_EQ(second->updates, 1);
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(second->isRunning());
    // No clean-up entry: the hook removed the sibling without it, and it was no longer a child
    // when the parent was cleaned up.
    EXPECT_EQ(log, (std::vector<std::string>{"second.leaving", "second.exit"}));
    backend.step(kFrame);
    EXPECT_EQ(second->updates, 1) << "off screen, its time stands still";
}

// A widget whose uniform scale setter means something else (a progress bar's fill).
class Gauge : public Node {
public:
    static Gauge* create() {
        Ref<Gauge> n = stage::adopt(new Gauge());
        return n->init() ? n.autorelease() : nullptr;
    }
    // Does not call the base setter, so the node's two axis scales keep their values.
    void setScale(float fraction) override { fraction_ = fraction; }
    float fraction() const { return fraction_; }

private:
    // Starts outside the range of a fraction, so a setter that was never reached shows up.
    float fraction_ = -1.0f;
};

TEST_F(NodeTest, UniformScaleSetterCanBeGivenAnotherMeaning) {
    Ref<stage::Scene> scene = stage::Scene::create();
    stage::Stage::instance().runWithScene(scene.get());
    Gauge* gauge = Gauge::create();
    scene->addChild(gauge);

    // Called through the base type to show that the setter is virtual and the override is the one
    // that runs.
    Node* asNode = gauge;
    asNode->setScale(0.25f);
    EXPECT_FLOAT_EQ(gauge->fraction(), 0.25f);
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(gauge->getScaleY(), 1.0f);

    // The per-axis setters, and the actions that use them, still scale the node.
    gauge->setScaleX(0.8f);
    gauge->runAction(stage::ScaleTo::create(0.1f, 0.5f, 2.0f));
    // The ten frames carry the 0.1 second action to its end, where both axes must hold the target
    // values.
    for (int i = 0; i < 10; ++i) stage::Stage::instance().advance(kFrame);
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(gauge->getScaleY(), 2.0f);
    // Still the value set by hand, so the action did not go through the overridden uniform setter.
    EXPECT_FLOAT_EQ(gauge->fraction(), 0.25f);
}

}  // namespace
