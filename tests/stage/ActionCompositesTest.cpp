// Sequences, repetitions and spawns: carried time, callbacks on the right frame, actions
// that stop themselves or others from inside a step, pausing by target, nesting, and a
// frame time long enough to finish everything at once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "stage/actions/Actions.h"

namespace {

using namespace stage;

// Runs composed actions through the frame loop and checks on which frame each step takes effect
// and what state it leaves behind. A test builds a program of actions, starts it on the fixture's
// node or on extra nodes added to the scene, steps frames of a chosen length, then compares
// positions, counters or the log. Log entries made by the marking helper carry the frame count, so
// one comparison covers order and timing. Midway values are mostly compared with a tolerance,
// while finished steps must give their exact end value.
class CompositesTest : public ActionTest {
protected:
    // A callback that logs `name` with the frame it ran in.
    CallFunc* mark(const std::string& name) {
        // The name is copied because the callback runs after this function has returned. The frame
        // count is read when the callback runs, so a mark fired in the first frame logs "a@0".
        return CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(frameNumber())); });
    }
    // Frames run so far (the backend counts only the frames that drew something).
    std::uint64_t frameNumber() const { return Stage::instance().getFrameCount(); }

    std::vector<std::string> log;
};

TEST_F(CompositesTest, CallbackAfterAOneSecondDelayFiresOnFrameSixty) {
    int calls = 0;
    std::uint64_t firedOn = 0;
    node->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] {
                                          ++calls;
                                          firedOn = frameNumber();
                                      })}));
    // 59 frames stop one short of the second. The 60th must complete it, even though the elapsed
    // time is a sum of rounded floats.
    frames(59);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    // The frame being run is counted when it ends, so the callback saw 59 finished frames.
    EXPECT_EQ(firedOn, 59u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, SequenceHandsTheRestOfAFrameToItsNextStep) {
    Sequence* seq = Sequence::create({DelayTime::create(0.3f), MoveBy::create(1.0f, Vec2(100.0f, 0.0f))});
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.3f);
    node->runAction(seq);
    frame(0.25f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    frame(0.25f);  // 0.05 s of delay, then 0.2 s of move
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f);
    // The move has had 0.2 s, so 0.8 s more brings it exactly to its end, and the position must be
    // the target itself.
    frame(0.8f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, ThirtyOneRepeatsOfOneSecondTakeThirtyOneSecondsAndCallBackEachTime) {
    int ticks = 0;
    Repeat* repeat = Repeat::create(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++ticks; })}), 31);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 31.0f);
    node->runAction(repeat);
    // Both sides of each second are checked, so an error building up over the repetitions would
    // show as a tick one frame early or late.
    for (int second = 1; second <= 31; ++second) {
        frames(59);
        EXPECT_EQ(ticks, second - 1) << "second " << second;
        frame();
        EXPECT_EQ(ticks, second) << "second " << second;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(120);
    EXPECT_EQ(ticks, 31);
}

TEST_F(CompositesTest, TurnTimerThatStopsItsOwnRepetitionOnTheLastTick) {
    // A seat's turn clock: one tick at once, then repeated ticks a second apart; the tick
    // that reaches below zero stops the repetition it runs in.
    int secondsLeft = 30;
    std::vector<int> shown;
    int done = 0;
    Ref<Action> timer;
    // Captures by reference, so the tick sees the action assigned to timer further down, after the
    // lambda is made.
    auto tick = [&] {
        shown.push_back(secondsLeft);
        if (--secondsLeft < 0) {
            node->stopAction(timer.get());
            // Drops the test's own reference while the action is still inside its step, so losing
            // the outside owner in mid-callback is covered too.
            timer = nullptr;
            ++done;
        }
    };
    tick();
    timer = Repeat::create(Sequence::create({DelayTime::create(1.0f), CallFunc::create(tick)}), 31);
    node->runAction(timer.get());
    // The direct tick shows 30 and leaves 29. Repetition n then shows 30 - n, so the 30th shows 0,
    // takes the count to -1 and stops the timer. That is frame 1800, and this stops one frame
    // before it.
    frames(30 * 60 - 1);
    EXPECT_EQ(done, 0);
    frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown.size(), 31u);
    EXPECT_EQ(shown.front(), 30);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(120);
    EXPECT_EQ(done, 1);  // the 31st repetition never runs
    EXPECT_EQ(shown.size(), 31u);
}

TEST_F(CompositesTest, StepsThatStopTheirSequenceOrOtherNodesActions) {
    Ref<Node> other = Node::create();
    scene->addChild(other.get());
    other->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));

    Ref<Action> seq = Sequence::create({mark("a"), CallFunc::create([&] {
                                            log.push_back("stop");
                                            node->stopAllActions();
                                            other->stopAllActions();
                                        }),
                                        mark("never"), MoveBy::create(1.0f, Vec2(5.0f, 0.0f))});
    node->runAction(seq.get());
    frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    // The other node's move had its step of this frame before the stop came.
    const float otherX = other->getPositionX();
    // Three half-second frames would be enough to finish either one-second move, so unchanged
    // positions prove that both were really stopped.
    frames(3, 0.5f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(other->getPositionX(), otherX);
}

TEST_F(CompositesTest, ARestartFromInsideAStepRunsTheSequenceFromItsStart) {
    int restarts = 0;
    Ref<Action> seq;
    seq = Sequence::create({mark("a"), CallFunc::create([&] {
                                // Only the first run restarts the sequence. Without this guard
                                // each run would stop itself here and "b" would never be reached.
                                if (restarts++ == 0) {
                                    node->stopAction(seq.get());
                                    node->runAction(seq.get());
                                }
                            }),
                            mark("b")});
    node->runAction(seq.get());
    frame();
    // The restarted run waits for the next frame's pass.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "a@1", "b@1"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, RemoveSelfEndsTheSequenceThatRanIt) {
    // The reference held here keeps the node alive after it leaves its parent, so its state can
    // still be read below.
    Ref<Node> chip = Node::create();
    scene->addChild(chip.get());
    chip->runAction(Sequence::create(
        {MoveTo::create(0.5f, Vec2(40.0f, 40.0f)), RemoveSelf::create(), mark("after removal")}));
    // The move ends exactly on the second frame and the removal follows in that same frame. The
    // zero-length mark would also run then if the sequence went on.
    frames(2, 0.25f);
    EXPECT_EQ(chip->getParent(), nullptr);
    EXPECT_EQ(chip->getPosition(), Vec2(40.0f, 40.0f));
    EXPECT_EQ(chip->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(CompositesTest, PausingATargetHoldsItsActionsAndResumingGoesOnFromThere) {
    Ref<Node> other = Node::create();
    scene->addChild(other.get());
    node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    other->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    frame(0.25f);
    node->pause();
    // One second passes. The other node has then had 1.25 s and is finished, while the paused one
    // must still stand at its first quarter.
    frames(4, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3f);
    EXPECT_EQ(other->getPositionX(), 100.0f);  // not held by the other's pause
    node->resume();
    frame(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    frames(2, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(CompositesTest, StopByTagStopsOnlyThatAction) {
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    Action* fade = node->runAction(FadeOut::create(1.0f));
    fade->setTag(7);
    move->setTag(3);
    EXPECT_EQ(node->getActionByTag(7), fade);
    node->stopActionByTag(7);
    // The fade was stopped before its first frame, so opacity keeps its starting 255 while the
    // move runs its full second.
    frames(2, 0.5f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(CompositesTest, SpawnEndsWithItsLongestPartAndCarriesWhatIsLeft) {
    Spawn* both = Spawn::create({MoveBy::create(0.2f, Vec2(-10.0f, 0.0f)), RotateBy::create(0.3f, 20.0f)});
    EXPECT_FLOAT_EQ(both->getDuration(), 0.3f);
    node->runAction(Sequence::create({both, mark("after")}));
    // 0.25 s is past the end of the 0.2 s move but short of the 0.3 s rotation, so the move is
    // complete and the next step has not begun.
    frame(0.25f);
    EXPECT_EQ(node->getPositionX(), -10.0f);
    EXPECT_TRUE(log.empty());
    frame(0.25f);
    EXPECT_EQ(node->getRotation(), 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"after@1"}));
}

// Repeat x3 of: [delay 1/4, a], then repeat x2 of [delay 1/8, b]; one run is half a
// second, so with frames of 1/8 s every mark falls on a known frame.
TEST_F(CompositesTest, NestedSequencesInsideRepeatsFireOnTheirFrames) {
    node->runAction(Repeat::create(Sequence::create({Sequence::create({DelayTime::create(0.25f), mark("a")}),
                                                     Repeat::create(Sequence::create({DelayTime::create(0.125f),
                                                                                      mark("b")}),
                                                                    2)}),
                                   3));
    frames(12, 0.125f);
    // One run takes four frames: "a" ends on the second, the two "b" on the third and fourth. Each
    // later run adds 4 to those frame numbers, as in a@1, a@5, a@9.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@2", "b@3", "a@5", "b@6", "b@7", "a@9", "b@10", "b@11"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, AHugeFrameFinishesEverythingInOrderAndInTheEndState) {
    std::vector<std::string> stepped, jumped;
    Ref<Node> a = Node::create(), b = Node::create();
    scene->addChild(a.get());
    scene->addChild(b.get());
    auto program = [](std::vector<std::string>& out) {
        // The inner lambda refers to the caller's vector, which must outlive the action. Keeping
        // the bare name pointer works because string literals are passed.
        auto at = [&out](const char* name) { return CallFunc::create([&out, name] { out.push_back(name); }); };
        // One run lasts 0.5 + 3 x 0.125 + 0.3 = 1.175 s, so four take 4.7 s and fit well within
        // the ten seconds stepped below.
        return Repeat::create(
            Sequence::create({Spawn::create({MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), FadeTo::create(0.25f, 100)}),
                              at("moved"), Repeat::create(Sequence::create({DelayTime::create(0.125f), at("tick")}), 3),
                              EaseSineOut::create(RotateBy::create(0.3f, 90.0f)), at("turned")}),
            4);
    };
    a->runAction(program(stepped));
    b->runAction(program(jumped));
    // Paused before any frame has run, so b's whole program is left for the single huge frame.
    b->pause();
    frames(600);  // ten seconds in small frames for a
    b->resume();
    a->pause();
    frame(1.0e6f);  // one enormous frame for b
    // Each run logs "moved", three "tick" and "turned", five entries in all.
    EXPECT_EQ(stepped.size(), 4u * 5u);
    EXPECT_EQ(jumped, stepped);
    EXPECT_EQ(a->getPositionX(), 40.0f);
    EXPECT_EQ(b->getPositionX(), 40.0f);
    EXPECT_EQ(b->getOpacity(), 100);
    // Four quarter turns make 360 degrees. Taking the remainder accepts whole turns of difference
    // between the two nodes.
    EXPECT_EQ(std::fmod(b->getRotation(), 360.0f), std::fmod(a->getRotation(), 360.0f));
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, RepeatForeverCarriesTimeAndStaysBoundedInAHugeFrame) {
    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++ticks; })})));
    frames(10, 0.35f);  // 3.5 s
    EXPECT_EQ(ticks, 3);
    // The half second left over from 3.5 s plus this one completes the fourth run. If the
    // remainder were lost, no tick would come here.
    frame(0.5f);
    EXPECT_EQ(ticks, 4);
    frame(1.0e9f);  // bounded, not a billion runs
    EXPECT_EQ(ticks, 4 + RepeatForever::kMaxRunsPerStep);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    int instant = 0;
    Ref<Node> other = Node::create();
    scene->addChild(other.get());
    // A zero-length action uses up no time, so repeating until the frame's time is spent would
    // never end.
    other->runAction(RepeatForever::create(CallFunc::create([&] { ++instant; })));
    frames(3);
    EXPECT_EQ(instant, 3);  // a zero-length action runs once per frame
}

TEST_F(CompositesTest, ARepeatedRelativeMoveGoesOnFromWhereEachRunEnded) {
    node->runAction(Repeat::create(MoveBy::create(0.25f, Vec2(10.0f, -5.0f)), 3));
    // Each run starts from the position the last one left: (10, -5), then (20, -10), then (30,
    // -15).
    frames(3, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(30.0f, -15.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, ASequenceStoppedMidStepAndRunAgainStartsOverFromTheNodesState) {
    // A speech bubble: rise, wait, fade; a new message restarts it from the centre.
    Ref<Action> bubble = Sequence::create(
        {MoveBy::create(0.5f, Vec2(0.0f, 60.0f)), DelayTime::create(10.0f), FadeOut::create(1.0f)});
    node->setPosition(50.0f, 50.0f);
    node->runAction(bubble.get());
    frame(0.25f);
    EXPECT_NEAR(node->getPositionY(), 80.0f, 1e-3f);
    node->stopAllActions();
    // Stopping leaves the node where the half-done rise had brought it, so the test puts it back.
    // The second run must take its start from here: 50 plus half of 60 is 80 again.
    node->setPosition(50.0f, 50.0f);
    node->setOpacity(255);
    node->runAction(bubble.get());
    frame(0.25f);
    EXPECT_NEAR(node->getPositionY(), 80.0f, 1e-3f);
    frame(0.25f);
    EXPECT_EQ(node->getPositionY(), 110.0f);
    // These ten seconds use up the wait exactly, so the fade has had no time yet and opacity is
    // still full.
    frames(10, 1.0f);
    EXPECT_EQ(node->getOpacity(), 255);
    // Half of the one-second fade leaves 127.5 of 255, which is expected to round up to 128.
    frames(2, 0.25f);
    EXPECT_EQ(node->getOpacity(), 128);  // half-way through the fade
    frames(2, 0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositesTest, RepeatZeroTimesFinishesAtOnceAndAZeroLengthStepRepeatsWithinAFrame) {
    int calls = 0;
    node->runAction(Sequence::create({Repeat::create(CallFunc::create([&] { ++calls; }), 0), mark("next")}));
    frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"next@0"}));
    // With a fixed count, zero-length runs all happen in one frame, unlike an endless repeat,
    // which makes one run per frame.
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 5));
    frame();
    EXPECT_EQ(calls, 5);
}

}  // namespace
