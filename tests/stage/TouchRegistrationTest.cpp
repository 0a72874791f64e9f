/*
 * Checks when a TouchRegistration keeps its handler in the shared dispatcher, and what nodes
 * report about being on screen and being hit. A registration is driven through attach, detach,
 * enabling and priority changes, then compared with the dispatcher's own answer or with the order
 * in which handlers note a touch. The node tests need a running scene, so their fixture starts one
 * first; they then change visibility or transforms and ask the node again.
 */
#include "stage/input/TouchRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"

namespace {

using stage::Touch;
using stage::TouchDispatcher;
using stage::TouchRegistration;

// Claims every touch and notes its name, so the order of handlers can be read back.
class NamedHandler : public stage::TouchHandler {
public:
    NamedHandler(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    // Returning false lets the touch go on to the next handler, so one touch lists all the
    // registered handlers in their order.
    bool onTouchBegan(const Touch&) override {
        log_->push_back(name_);
        return false;
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class TouchRegistrationTest : public StageTest {
protected:
    // Sends a beginning and no end, which is enough because the handlers log nothing else. It goes
    // to the shared dispatcher, the one the registrations use.
    void touchOnce() { TouchDispatcher::shared().touchesBegan({Touch{1, {5, 5}, {5, 5}, {5, 5}}}); }
    std::vector<std::string> log;
};

TEST_F(TouchRegistrationTest, RegisteredExactlyWhileAttachedAndEnabled) {
    enum Step { Attach, Detach, Enable, Disable };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool registered;
    };
    // Being attached and being enabled are separate conditions, and a new registration starts
    // enabled, as {Attach} alone registers it. After Attach, Disable, Detach, Enable it is enabled
    // but not attached, so the last step must not register it. Repeating a step changes nothing.
    const Case cases[] = {
        {"new", {}, false},
        {"attached", {Attach}, true},
        {"attached then detached", {Attach, Detach}, false},
        {"disabled before attaching", {Disable, Attach}, false},
        {"disabled while attached", {Attach, Disable}, false},
        {"enabled again while attached", {Attach, Disable, Enable}, true},
        {"enabled again while detached", {Attach, Disable, Detach, Enable}, false},
        {"attached twice", {Attach, Attach}, true},
        {"detached twice", {Attach, Detach, Detach}, false},
    };
    for (const Case& c : cases) {
        // The handler is declared before the registration and so outlives it: the registration is
        // destroyed first, while its pointer to the handler is still valid. Each case starts with
        // a fresh pair.
        NamedHandler handler("h", &log);
        TouchRegistration touch(&handler, 0, true);
        for (Step s : c.steps) {
            switch (s) {
                case Attach: touch.attach(); break;
                case Detach: touch.detach(); break;
                case Enable: touch.setEnabled(true); break;
                case Disable: touch.setEnabled(false); break;
            }
        }
        EXPECT_EQ(touch.isRegistered(), c.registered) << c.name;
        // The dispatcher is asked as well, so the registration's own flag cannot drift from what
        // is really registered.
        EXPECT_EQ(TouchDispatcher::shared().hasHandler(&handler), c.registered) << c.name;
    }
}

TEST_F(TouchRegistrationTest, TheDestructorLeavesNothingBehind) {
    NamedHandler handler("h", &log);
    {
        // The inner block ends the registration while it is still attached, leaving it to the
        // destructor to take the handler out.
        TouchRegistration touch(&handler, 0, true);
        touch.attach();
        ASSERT_TRUE(TouchDispatcher::shared().hasHandler(&handler));
    }
    EXPECT_FALSE(TouchDispatcher::shared().hasHandler(&handler));
}

TEST_F(TouchRegistrationTest, APriorityChangeTakesEffectWhileRegistered) {
    NamedHandler a("a", &log), b("b", &log);
    // Priorities 1 and 2 give a, b at the first touch. When b moves to 0 without being detached,
    // the second touch gives b, a.
    TouchRegistration ra(&a, 1, false), rb(&b, 2, false);
    ra.attach();
    rb.attach();
    touchOnce();
    rb.setPriority(0);
    touchOnce();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "a"}));
}

TEST_F(TouchRegistrationTest, APriorityChangeWhileOffScreenIsUsedOnAttach) {
    NamedHandler a("a", &log), b("b", &log);
    TouchRegistration ra(&a, 1, false), rb(&b, 2, false);
    ra.attach();
    rb.setPriority(0);
    // Setting a priority must only store it here; registering the handler is left to attach().
    EXPECT_FALSE(rb.isRegistered());
    rb.attach();
    touchOnce();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

class NodeOnScreenTest : public StageTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the stage is used, and one frame is stepped after the
        // scene is handed over so that it is running when a test begins.
        StageTest::SetUp();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        backend.step(kFrame);
    }
    stage::Ref<stage::Scene> scene;
};

TEST_F(NodeOnScreenTest, ShownOnlyWhileRunningWithEveryAncestorVisible) {
    stage::Node* parent = stage::Node::create();
    stage::Node* child = stage::Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isShownOnScreen()) << "not on a running scene";
    scene->addChild(parent);
    EXPECT_TRUE(child->isShownOnScreen());
    // Each flag is set back before the next one is cleared, so a single hidden node explains each
    // result. The scene counts as an ancestor too.
    parent->setVisible(false);
    EXPECT_FALSE(child->isShownOnScreen()) << "hidden parent";
    parent->setVisible(true);
    scene->setVisible(false);
    EXPECT_FALSE(child->isShownOnScreen()) << "hidden scene";
    scene->setVisible(true);
    child->setVisible(false);
    EXPECT_FALSE(child->isShownOnScreen()) << "hidden itself";
}

TEST_F(NodeOnScreenTest, ContainsTouchFollowsTheWholeTransform) {
    // A 100 x 50 box centred at (500, 300), turned a quarter clockwise and doubled inside a
    // half-scaled parent: on screen it is 50 wide and 100 tall around (500, 300).
    stage::Node* parent = stage::Node::create();
    // The scales cancel out, 0.5 x 2 = 1, so the box keeps its size of 100 x 50.
    parent->setScale(0.5f);
    parent->setPosition(stage::Vec2(500, 300));
    stage::Node* box = stage::Node::create();
    box->setContentSize(stage::Size(100, 50));
    // The anchor in the middle makes the box turn and scale about its centre, which therefore
    // stays at (500, 300).
    box->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    box->setRotation(90);
    box->setScale(2.0f);
    parent->addChild(box);
    scene->addChild(parent);
    struct Case {
        float x, y;
        bool inside;
    };
    // Turned, the box covers x from 475 to 525 and y from 250 to 350. The points lie two or three
    // units to either side of an edge, clear of rounding errors, and (477, 252) tests a corner.
    const Case cases[] = {
        {500, 300, true},  {500, 348, true},  {500, 352, false}, {523, 300, true},
        {527, 300, false}, {477, 252, true},  {473, 300, false}, {500, 248, false},
    };
    for (const Case& c : cases) {
        const Touch t{0, {c.x, c.y}, {c.x, c.y}, {c.x, c.y}};
        EXPECT_EQ(box->containsTouch(t), c.inside) << c.x << "," << c.y;
    }
    const Touch centre{0, {500, 300}, {500, 300}, {500, 300}};
    // The rectangle is in the node's own coordinates, before turning and scaling. The touch lands
    // at (50, 25) there, outside 0 to 10 but inside 40 to 60 by 20 to 30.
    EXPECT_FALSE(box->containsTouch(centre, stage::Rect(0, 0, 10, 10))) << "a box of the node's own";
    EXPECT_TRUE(box->containsTouch(centre, stage::Rect(40, 20, 20, 10)));
}

}  // namespace
