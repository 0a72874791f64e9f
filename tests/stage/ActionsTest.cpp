// The interval kinds of action: where they start, where they are part-way, and that the
// last frame lands exactly on the end state; easing curves; factories that refuse.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "stage/base/Log.h"
#include "stage/base/ReleasePool.h"
#include "stage/actions/Actions.h"
#include "stage/actions/Easing.h"

namespace {

using namespace stage;

using ActionKindsTest = ActionTest;

// Frame six has to be the half-way point, so a frame is a sixtieth of a second and 0.2 s takes
// twelve. Frame eleven must still be short of the target with the action running, which catches an
// action that finishes early; frame twelve must land on the target itself, not on a sum of rounded
// steps.
TEST_F(ActionKindsTest, MoveOfAFifthOfASecondEndsExactlyOnItsTargetAtFrameTwelve) {
    node->setPosition(10.1f, 20.3f);
    const Vec2 target(300.7f, 0.3f);
    node->runAction(MoveTo::create(0.2f, target));
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 10.1f + (300.7f - 10.1f) * 0.5f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20.3f + (0.3f - 20.3f) * 0.5f, 1e-3f);
    frames(5);
    EXPECT_NE(node->getPosition(), target);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getPosition(), target);  // exactly, not within a rounding
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each kind over one second, looked at after half a second and at the end.
struct IntervalCase {
    std::string name;
    std::function<FiniteTimeAction*()> make;
    std::function<float(const Node&)> read;
    float start;
    float half;
    float end;
};

// A case gives the value before the first frame, at 0.5 s and at 1 s. MoveBy adds to the node's y
// of 4: 4 + 30 * 0.5 = 19, then 34. FadeTo goes from 255 to 55, so half way is 255 - 200 * 0.5 =
// 155.
TEST_F(ActionKindsTest, EachKindIsHalfWayAtHalfTimeAndExactAtTheEnd) {
    const std::vector<IntervalCase> cases = {
        {"MoveTo", [] { return MoveTo::create(1.0f, Vec2(50.0f, -8.0f)); },
         [](const Node& n) { return n.getPositionX(); }, 10.0f, 30.0f, 50.0f},
        {"MoveBy", [] { return MoveBy::create(1.0f, Vec2(-10.0f, 30.0f)); },
         [](const Node& n) { return n.getPositionY(); }, 4.0f, 19.0f, 34.0f},
        {"ScaleTo uniform", [] { return ScaleTo::create(1.0f, 3.0f); },
         [](const Node& n) { return n.getScaleY(); }, 1.0f, 2.0f, 3.0f},
        {"ScaleTo x", [] { return ScaleTo::create(1.0f, 0.5f, 2.0f); },
         [](const Node& n) { return n.getScaleX(); }, 1.0f, 0.75f, 0.5f},
        {"ScaleTo y", [] { return ScaleTo::create(1.0f, 0.5f, 2.0f); },
         [](const Node& n) { return n.getScaleY(); }, 1.0f, 1.5f, 2.0f},
        {"RotateBy", [] { return RotateBy::create(1.0f, -15.0f); },
         [](const Node& n) { return n.getRotation(); }, 0.0f, -7.5f, -15.0f},
        {"FadeTo", [] { return FadeTo::create(1.0f, 55); },
         [](const Node& n) { return float(n.getOpacity()); }, 255.0f, 155.0f, 55.0f},
        {"FadeOut", [] { return FadeOut::create(1.0f); },
         [](const Node& n) { return float(n.getOpacity()); }, 255.0f, 128.0f, 0.0f},  // 127.5 rounds up
        {"DelayTime", [] { return DelayTime::create(1.0f); },
         [](const Node& n) { return n.getPositionX(); }, 10.0f, 10.0f, 10.0f},
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> n = Node::create();
        n->setPosition(10.0f, 4.0f);
        scene->addChild(n.get());
        FiniteTimeAction* action = c.make();
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getDuration(), 1.0f);
        n->runAction(action);
        EXPECT_FLOAT_EQ(c.read(*n), c.start);
        // Quarter seconds have exact binary values, so two of them make 0.5 s and four make 1 s
        // without rounding, and the action ends on the fourth step.
        frames(2, 0.25f);
        EXPECT_NEAR(c.read(*n), c.half, 1e-4f);
        frames(2, 0.25f);
        EXPECT_EQ(c.read(*n), c.end);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionKindsTest, FadeInFromTransparentAndAZeroLengthFadeJumpsOnTheFirstFrame) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.5f));
    // 0.125 s of 0.5 s is a quarter of the way, and 255 * 0.25 = 63.75 is rounded, not cut, to 64.
    frame(0.125f);
    EXPECT_EQ(node->getOpacity(), 64);  // 63.75
    frames(3, 0.125f);
    EXPECT_EQ(node->getOpacity(), 255);

    // A zero duration is accepted, unlike a negative one, and must not lead to a division by zero:
    // the first frame, whatever its length, goes straight to the end value.
    node->runAction(FadeTo::create(0.0f, 10));
    EXPECT_EQ(node->getOpacity(), 255);  // nothing before the first frame
    frame();
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The offset is applied to the position at the time of running. Had the action taken the position
// when it was created, it would end at (110, 100) instead of (10, 0).
TEST_F(ActionKindsTest, MovesStartFromWhereTheNodeIsWhenTheyStart) {
    node->setPosition(100.0f, 100.0f);
    MoveBy* move = MoveBy::create(1.0f, Vec2(10.0f, 0.0f));
    node->setPosition(0.0f, 0.0f);  // after creating, before running
    node->runAction(move);
    frames(4, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(10.0f, 0.0f));
}

// The turn rate is 90 degrees a second, so 10 s make 900 degrees, which is two full turns and 180.
// Another half second adds 45 and gives 225. Without wrapping, the angle would grow with the
// running time and lose float precision.
TEST_F(ActionKindsTest, RotationRepeatedForEverStaysWithinATurn) {
    node->runAction(RepeatForever::create(RotateBy::create(2.0f, 180.0f)));
    frames(20, 0.5f);  // 10 s: five half-turns
    EXPECT_FLOAT_EQ(node->getRotation(), 180.0f);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 225.0f);
}

// The mid values show how the rate of out() works: it raises t to 1 / rate, so rate 2 gives
// 0.5^(1/2) = 0.7071 and rate 0.5 gives 0.5^2 = 0.25.
TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsMidValue) {
    struct Case {
        const char* name;
        std::function<float(float)> curve;
        float mid;  // at t = 0.5
    };
    const std::vector<Case> cases = {
        {"backOut", easing::backOut, 1.0876975f},  // 0.25 * (2.70158 * -0.5 + 1.70158) + 1
        {"exponentialOut", easing::exponentialOut, 0.96875f},  // 1 - 2^-5
        {"sineOut", easing::sineOut, 0.70710678f},
        {"out rate 2", [](float t) { return easing::out(t, 2.0f); }, 0.70710678f},
        {"out rate 0.5", [](float t) { return easing::out(t, 0.5f); }, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared without a tolerance. For exponentialOut that is more than the
        // formula gives: 1 - 2^(-10t) is 0.99902 at t = 1, so the end has to be a case of its own.
        EXPECT_EQ(c.curve(0.0f), 0.0f);
        EXPECT_EQ(c.curve(1.0f), 1.0f);
        EXPECT_NEAR(c.curve(0.5f), c.mid, 1e-6f);
    }
    // The back curve overshoots before settling.
    EXPECT_GT(easing::backOut(0.6f), 1.05f);
}

// With the curve's mid value of 1.0876975, EaseBackOut puts the node at x = 217.54 after 0.25 s,
// beyond the target of 200, so a wrapper must not clamp the eased time to 1.
TEST_F(ActionKindsTest, EasedActionsFollowTheirCurveAndLandExactly) {
    struct Case {
        const char* name;
        std::function<IntervalAction*(IntervalAction*)> wrap;
        float mid;
    };
    const std::vector<Case> cases = {
        {"EaseExponentialOut", [](IntervalAction* a) { return EaseExponentialOut::create(a); }, 0.96875f},
        {"EaseSineOut", [](IntervalAction* a) { return EaseSineOut::create(a); }, 0.70710678f},
        {"EaseBackOut", [](IntervalAction* a) { return EaseBackOut::create(a); }, 1.0876975f},
        {"EaseOut 3", [](IntervalAction* a) { return EaseOut::create(a, 3.0f); }, 0.79370052f},  // 0.5^(1/3)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one node, so it goes back to the origin before the next action reads its
        // start from it.
        node->setPosition(0.0f, 0.0f);
        IntervalAction* eased = c.wrap(MoveTo::create(0.5f, Vec2(200.0f, 0.0f)));
        ASSERT_NE(eased, nullptr);
        EXPECT_FLOAT_EQ(eased->getDuration(), 0.5f);
        node->runAction(eased);
        frame(0.25f);
        EXPECT_NEAR(node->getPositionX(), 200.0f * c.mid, 1e-3f);
        frame(0.25f);
        EXPECT_EQ(node->getPositionX(), 200.0f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionKindsTest, BezierMovesPassTheirMidPointAndEndExactly) {
    // The chip flight of the bonus: both control points over the middle, high up.
    const Vec2 start(120.0f, 40.0f), end(691.0f, 563.0f);
    // x is 120 + 571 * 0.5 = 405.5 and y is 480, which makes the mid point (405.5, 435.375): for
    // y, (40 + 6 * 480 + 563) / 8.
    const Vec2 control(start.x + (end.x - start.x) * 0.5f, 480.0f);
    node->setPosition(start);
    node->runAction(BezierTo::create(1.0f, BezierConfig{control, control, end}));
    frame(0.5f);
    // B(1/2) = (p0 + 3 p1 + 3 p2 + p3) / 8
    const Vec2 mid = (start + control * 6.0f + end) / 8.0f;
    EXPECT_NEAR(node->getPositionX(), mid.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), mid.y, 1e-3f);
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), end);

    // The same curve given relative to the start.
    node->setPosition(start);
    node->runAction(BezierBy::create(1.0f, BezierConfig{control - start, control - start, end - start}));
    frame(0.5f);
    EXPECT_NEAR(node->getPositionX(), mid.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), mid.y, 1e-3f);
    frame(0.5f);
    // A tolerance is used here, unlike for BezierTo: the end is reached as start plus a
    // difference, and that float sum need not give back end to the last bit.
    EXPECT_NEAR(node->getPositionX(), end.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), end.y, 1e-3f);
}

TEST_F(ActionKindsTest, InstantKindsShowHideAndCallWithWhatTheyPromise) {
    node->runAction(Hide::create());
    frame();
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    frame();
    EXPECT_TRUE(node->isVisible());

    int plain = 0;
    Node* seen = nullptr;
    void* seenData = nullptr;
    int data = 7;
    node->runAction(CallFunc::create([&] { ++plain; }));
    node->runAction(CallFunc::withNode([&](Node* n) { seen = n; }));
    node->runAction(CallFunc::withNodeAndData([&](Node*, void* d) { seenData = d; }, &data));
    frame();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(seen, node.get());
    EXPECT_EQ(seenData, &data);
    frame();
    EXPECT_EQ(plain, 1);  // once
}

TEST_F(ActionKindsTest, CallWithAnObjectKeepsTheObjectUntilTheActionGoes) {
    Ref<Node> object = Node::create();
    frame();  // the factory's autoreleased reference goes
    // Counted after that frame, so the factory's reference does not blur the comparison; from here
    // on a change comes from the action.
    const auto before = object->referenceCount();
    RefCounted* seen = nullptr;
    // The delay uses up the whole of the two quarter-second frames, so the call has to happen in
    // the same frame in which the delay ends.
    node->runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::withObject([&](RefCounted* o) { seen = o; }, object.get())}));
    EXPECT_EQ(object->referenceCount(), before + 1);
    frames(2, 0.25f);
    EXPECT_EQ(seen, object.get());
    frame();  // the finished action was let go
    EXPECT_EQ(object->referenceCount(), before);
}

// No Stage is set up here: the factories are called on their own, and a case passes if it gives
// null and its last log line names the stage/actions/ folder. The nested cases, such as a Sequence
// with a failed step, also have an inner factory that refuses, which is why the last line is the
// one looked at.
TEST(ActionFactoryTest, BadArgumentsGiveNullAndAnErrorLine) {
    std::vector<std::string> lines;
    LogSink previous = setLogSink([&](LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    // NaN answers false to every ordering comparison, so a check written as duration < 0 lets it
    // through; the factories have to refuse it as well as infinity.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const std::vector<Case> cases = {
        {"MoveTo negative", [] { return MoveTo::create(-0.1f, Vec2()); }},
        {"MoveBy NaN", [&] { return MoveBy::create(nan, Vec2()); }},
        {"ScaleTo infinite", [&] { return ScaleTo::create(inf, 1.0f); }},
        {"ScaleTo xy negative", [] { return ScaleTo::create(-1.0f, 1.0f, 2.0f); }},
        {"RotateBy negative", [] { return RotateBy::create(-1.0f, 90.0f); }},
        {"FadeTo negative", [] { return FadeTo::create(-1.0f, 0); }},
        {"FadeIn negative", [] { return FadeIn::create(-1.0f); }},
        {"FadeOut negative", [] { return FadeOut::create(-1.0f); }},
        {"DelayTime negative", [] { return DelayTime::create(-1.0f); }},
        {"BezierTo negative", [] { return BezierTo::create(-1.0f, BezierConfig{}); }},
        {"BezierBy negative", [] { return BezierBy::create(-1.0f, BezierConfig{}); }},
        {"OrbitCamera negative", [] { return OrbitCamera::create(-1.0f, 5, 0, 0, 90, 0, 0); }},
        {"Waves3D negative", [] { return Waves3D::create(-1.0f, GridSize{10, 5}, 10, 5.0f); }},
        {"Waves3D empty grid", [] { return Waves3D::create(1.0f, GridSize{0, 5}, 10, 5.0f); }},
        {"CallFunc empty", [] { return CallFunc::create(nullptr); }},
        {"CallFunc withNode empty", [] { return CallFunc::withNode(nullptr); }},
        {"CallFunc withNodeAndData empty", [] { return CallFunc::withNodeAndData(nullptr, nullptr); }},
        {"CallFunc withObject empty", [] { return CallFunc::withObject(nullptr, nullptr); }},
        {"Sequence empty", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }},
        {"Sequence with a failed step", [] { return Sequence::create({DelayTime::create(1.0f), DelayTime::create(-1.0f)}); }},
        {"Spawn empty", [] { return Spawn::create(std::vector<FiniteTimeAction*>{}); }},
        {"Spawn with a failed part", [] { return Spawn::create({MoveBy::create(-1.0f, Vec2())}); }},
        {"Repeat of nothing", [] { return Repeat::create(nullptr, 3); }},
        {"RepeatForever of nothing", [] { return RepeatForever::create(nullptr); }},
        {"Ease of nothing", [] { return EaseSineOut::create(nullptr); }},
        {"EaseOut zero rate", [] { return EaseOut::create(DelayTime::create(1.0f), 0.0f); }},
        {"EaseOut NaN rate", [&] { return EaseOut::create(DelayTime::create(1.0f), nan); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        EXPECT_EQ(c.make(), nullptr);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("stage/actions/"), std::string::npos) << lines.back();
    }
    setLogSink(previous);
    // No frame runs in this test to drain the pool, so valid parts made on the way, such as the
    // DelayTime given to EaseOut with rate zero, are released here.
    ReleasePool::shared().drain();
}

}  // namespace
