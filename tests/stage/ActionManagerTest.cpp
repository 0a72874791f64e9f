/*
 * Pins down the order in which running actions are started, stepped, stopped and released, by
 * letting probe actions write what happens to them into one shared log. The fixture puts two
 * nodes, a and b, on a running scene; a test runs probes on them, steps the headless backend frame
 * by frame and compares the log or the step counts with what is expected. Probes can also run a
 * hook inside their step, which is how the tests add or stop actions while the pass over the
 * targets is still under way.
 */
#include "stage/scene/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/scene/Action.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"

namespace {

using stage::Node;
using stage::Ref;

// Records its life in a shared log; done after `length` steps; runs a hook on each step.
class Probe : public stage::Action {
public:
    // The default length of 1000 outlasts the one or two frames a test steps, so such a probe ends
    // by being stopped, not by being done.
    static Ref<Probe> make(std::string name, std::vector<std::string>* log, int length = 1000) {
        return stage::adopt(new Probe(std::move(name), log, length));
    }
    ~Probe() override { log_->push_back("~" + name_); }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        log_->push_back(name_ + ".start");
    }
    void stop() override {
        Action::stop();
        log_->push_back(name_ + ".stop");
    }
    // The count goes up before the hook runs and before isDone() is asked, so a probe of length 1
    // is done after its first step.
    void step(float) override {
        ++steps;
        log_->push_back(name_);
        if (onStep) onStep();
    }
    bool isDone() const override { return steps >= length_; }

    std::function<void()> onStep;
    int steps = 0;

private:
    Probe(std::string name, std::vector<std::string>* log, int length)
        : name_(std::move(name)), log_(log), length_(length) {}
    std::string name_;
    std::vector<std::string>* log_;
    int length_;
};

class ActionManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        a = Node::create();
        b = Node::create();
        scene->addChild(a.get());
        scene->addChild(b.get());
    }
    void TearDown() override {
        a = nullptr;
        b = nullptr;
        scene = nullptr;
        StageTest::TearDown();
    }
    void frame() { backend.step(kFrame); }

    std::vector<std::string> log;  // first: actions released at tear-down write here
    Ref<stage::Scene> scene;
    Ref<Node> a, b;
};

// Both actions of a step before b1 although b1 was added before a2, so targets go by their first
// action, and actions within a target by the order added. a1 has length 2: its second step is
// followed at once by a1.stop, while ~a1 comes last, after b1.
TEST_F(ActionManagerTest, StepsByTargetThenOrderAddedAndStopsWhenDone) {
    auto a1 = Probe::make("a1", &log, 2), b1 = Probe::make("b1", &log), a2 = Probe::make("a2", &log);
    a->runAction(a1.get());
    b->runAction(b1.get());
    a->runAction(a2.get());
    a1 = nullptr;  // the manager holds it
    frame();
    frame();
    // A finished action is stopped at once and let go after the pass.
    EXPECT_EQ(log, (std::vector<std::string>{"a1.start", "b1.start", "a2.start", "a1", "a2", "b1", "a1", "a1.stop",
                                             "a2", "b1", "~a1"}));
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, ActionRemovingItselfAndOthersDuringThePass) {
    auto self = Probe::make("self", &log), other = Probe::make("other", &log), later = Probe::make("later", &log);
    // Stops the probe from inside its own step and clears b before its turn: other never steps,
    // and later, behind self on the same node, is not skipped. The local references keep all three
    // alive, so no destructor lines appear.
    self->onStep = [&] {
        a->stopAction(self.get());
        b->stopAllActions();
    };
    a->runAction(self.get());
    a->runAction(later.get());
    b->runAction(other.get());
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "self.stop", "other.stop", "later"}));
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"later"}));
}

TEST_F(ActionManagerTest, ActionsAddedDuringThePassStartStepping) {
    auto first = Probe::make("first", &log, 1), second = Probe::make("second", &log);
    // b has no actions yet, so this adds a new target in mid-pass; second starts at once but is
    // first stepped in the next frame.
    first->onStep = [&] { b->runAction(second.get()); };
    a->runAction(first.get());
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second.start", "first.stop"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(ActionManagerTest, AnActionAddedDuringThePassToALaterTargetWaitsToo) {
    // b has actions too, and its turn in the pass comes after a's: an action that
    // a's step starts on b must still wait for the next frame, as on any other target.
    auto busy = Probe::make("busy", &log), first = Probe::make("first", &log, 1), second = Probe::make("second", &log);
    first->onStep = [&] { b->runAction(second.get()); };
    a->runAction(first.get());
    b->runAction(busy.get());
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second.start", "first.stop", "busy"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"busy", "second"}));
}

TEST_F(ActionManagerTest, TheTargetLivesWhileItsActionsRun) {
    auto p = Probe::make("p", &log);
    Node* raw = a.get();
    a->runAction(p.get());
    // Without cleanup the node leaves the scene with its action still running, so the manager
    // alone has to keep it alive.
    a->removeFromParent(/*cleanup=*/false);
    a = nullptr;
    frame();  // the factory's reference leaves with the release pool
    EXPECT_EQ(raw->referenceCount(), 1u);  // the manager's
    EXPECT_EQ(p->getTarget(), raw);
    raw->stopAllActions();  // last reference goes; the action was stopped first
    EXPECT_EQ(p->getTarget(), nullptr);
    EXPECT_EQ(log.back(), "p.stop");
}

TEST_F(ActionManagerTest, PausedTargetsWaitAndTagsFindActions) {
    auto p = Probe::make("p", &log), q = Probe::make("q", &log);
    p->setTag(7);
    a->runAction(p.get());
    b->runAction(q.get());
    a->pause();
    frame();
    EXPECT_EQ(p->steps, 0);
    EXPECT_EQ(q->steps, 1);
    a->resume();
    frame();
    EXPECT_EQ(p->steps, 1);
    EXPECT_EQ(a->getActionByTag(7), p.get());
    a->stopActionByTag(7);
    EXPECT_EQ(a->getActionByTag(7), nullptr);
}

TEST_F(ActionManagerTest, OneActionRunsOnOneNodeOnly) {
    auto p = Probe::make("p", &log);
    a->runAction(p.get());
    // The second call is refused and changes nothing: p stays on a.
    b->runAction(p.get());
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(p->getTarget(), a.get());
}

}  // namespace
