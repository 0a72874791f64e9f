/*
 * Tests the vertical amount picker used for bets: layout, dragging, the shortcut buttons,
 * stepping, typed amounts and touch claiming. Most tests set a range and a value through range(),
 * act through touches or direct calls, then compare the amount, the handle's height and the label.
 * What the listener hears depends on who made the change: the owner's setters are silent, drags
 * and steps tell only of a new amount, and the buttons and accepted typed amounts tell even when
 * nothing changed. Touches the picker does not claim land in a catcher behind it.
 */
#include "widgets/NumberPicker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "GameAssetsFixture.h"
#include "PickerTestSupport.h"
#include "profile/NumberFormat.h"
#include "widgets/PickerScale.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/services/Audio.h"

namespace {

using poker::NumberPicker;
using Shortcut = poker::NumberPicker::Shortcut;
using stage::Vec2;

// The top of the amount type, where careless arithmetic wraps around to small numbers.
constexpr unsigned long long kMax64 = std::numeric_limits<unsigned long long>::max();

// Puts a fresh picker into the scene for each test, with helpers that turn places on the picker
// into screen points, since touches are given in screen coordinates.
class NumberPickerTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        picker = NumberPicker::create();
        ASSERT_NE(picker, nullptr);
        picker->setPosition(848.0f, 0.0f);  // the right edge, as at the table
        picker->listener = &listener;
        scene->addChild(picker);
        // The catcher comes after the picker in the touch order and sees only what the picker
        // leaves, so zero begun touches means that the picker claimed them all.
        stage::TouchDispatcher::shared().addTargetedHandler(&catcher, 100, /*swallows=*/true);
        frame();
    }
    void TearDown() override {
        // The shared dispatcher lives on after this test, so it must not keep a pointer to a
        // member of the fixture.
        stage::TouchDispatcher::shared().removeHandler(&catcher);
        GameAssetsTest::TearDown();
    }
    // With min no larger than max, this order gives the wanted range from any earlier one: a new
    // minimum above the old maximum lifts that maximum, and the next call then sets it. The value
    // goes last, when its range is in place. None of the three calls tells the listener.
    void range(unsigned long long min, unsigned long long max, unsigned long long value) {
        picker->setMinValue(min);
        picker->setMaxValue(max);
        picker->setValue(value);
    }
    // A point given in the picker's space, on the screen.
    Vec2 screen(float x, float y) const { return picker->convertToWorldSpace(Vec2(x, y)); }
    // Works in the node's own space, from corner to half its size, so the node's anchor and its
    // place in the tree don't matter to the caller.
    Vec2 centreOf(const stage::Node* node) const {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    void tap(Vec2 p) {
        backend.tap(p);
        frame();
    }
    void press(Shortcut s) { tap(centreOf(picker->getButton(s))); }
    // The middle of the track, which lies along the picker's right edge: half a track's width in
    // from that edge.
    float trackX() const { return picker->getContentSize().width - picker->getTrack()->getContentSize().width * 0.5f; }
    float handleY() const { return picker->getHandle()->getPositionY(); }

    NumberPicker* picker = nullptr;
    RecordingPickerListener listener;
    TouchCatcher catcher;
};

TEST_F(NumberPickerTest, LayoutFollowsTheImages) {
    const stage::Size line = picker->getTrack()->getContentSize();
    const stage::Size display = picker->getDisplay()->getContentSize();
    const float w = picker->getContentSize().width, h = picker->getContentSize().height;
    EXPECT_FLOAT_EQ(h, line.height + display.height * 0.5f - 10.0f);
    EXPECT_EQ(picker->getTrack()->getPosition(), Vec2(w, 0.0f));
    EXPECT_EQ(picker->getDisplay()->getPosition(), Vec2(w - line.width * 0.5f, h - display.height * 0.5f - 10.0f));
    // 120 is the lowest place of the handle, where the minimum stands; the highest is 495.
    EXPECT_EQ(picker->getHandle()->getPosition(), Vec2(3.0f + line.width * 0.5f, 120.0f));
    struct Case {
        Shortcut shortcut;
        const char* caption;
        float y;
    };
    // The four buttons stand 117 apart, from 65 for the half pot up to 416 for all in.
    const Case cases[] = {{Shortcut::ALL_IN, "ALL IN", 416.0f},
                          {Shortcut::POT, "POT", 299.0f},
                          {Shortcut::THREE_QUARTERS, "3/4", 182.0f},
                          {Shortcut::HALF, "1/2", 65.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        stage::ControlButton* b = picker->getButton(c.shortcut);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTitleForState(stage::ControlState::Normal), c.caption);
        EXPECT_FLOAT_EQ(b->getPositionY(), c.y);
        // A preferred size equal to the image's own size means that the background is drawn
        // unstretched.
        EXPECT_EQ(b->getPreferredSize(), b->getBackgroundForState(stage::ControlState::Normal)->getOriginalSize());
    }
}

// A drag puts the handle where the vertical scale stops it and takes the scale's amount
// there (the curve's own cases are in PickerScaleTest).
TEST_F(NumberPickerTest, DraggingFollowsTheVerticalScale) {
    struct Case {
        unsigned long long min, max;
        float y;
    };
    // The heights lie on both sides of the handle's ends at 120 and 495: 494 and 119 are one unit
    // off, 900 and -50 far beyond. The range 0 to 0 has no width at all, and the last one reaches
    // the top of 64 bits.
    const Case cases[] = {
        {20, 10000, 200.0f},  {20, 10000, 494.0f}, {100, 1000, 300.0f}, {20, 10000, 119.0f},
        {20, 10000, 900.0f},  {20, 10000, -50.0f}, {0, 0, 300.0f},      {1, kMax64, 495.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at y " << c.y);
        range(c.min, c.max, c.min);
        picker->moveHolder(c.y);
        // The expected stop comes from a separate scale with the same axis and range, so this loop
        // checks that the picker passes its range and position on and shows the result, not that
        // the curve is right.
        poker::PickerScale scale(poker::VERTICAL_PICKER_AXIS);
        scale.setMinimum(c.min);
        scale.setMaximum(c.max);
        const poker::PickerScale::Stop stop = scale.stopAt(c.y);
        EXPECT_EQ(picker->getValue(), stop.amount);
        EXPECT_FLOAT_EQ(handleY(), stop.position);
        EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(stop.amount));
    }
    // Two of the curve's examples, seen on the picker itself.
    range(20, 10000, 20);
    picker->moveHolder(400.0f);
    // A fixed number, because the comparison above would also hold if the scale were wrong, as
    // both sides use it.
    EXPECT_EQ(picker->getValue(), 939u);
    range(100, 1000, 100);
    picker->moveHolder(200.0f);
    EXPECT_EQ(picker->getValue(), 124u);
}

TEST_F(NumberPickerTest, SetValuePlacesTheHandleWhereTheAmountIsFirstReached) {
    range(20, 10000, 20);
    // 26 and 27 are neighbours near the bottom and 9999 is one below the maximum, so the search is
    // tried with amounts that differ by a single chip and right beside an end.
    for (unsigned long long v : {21ull, 26ull, 27ull, 94ull, 500ull, 939ull, 9751ull, 9999ull}) {
        SCOPED_TRACE(v);
        const float p = picker->getValueScale().positionOf(v);
        EXPECT_FLOAT_EQ(picker->searchPosForHandler(v), p);
        picker->setValue(v);
        EXPECT_FLOAT_EQ(handleY(), p);
        EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(v));
    }
    // The ends are placed without searching.
    picker->setValue(10000);
    EXPECT_FLOAT_EQ(handleY(), 495.0f);
    picker->setValue(20);
    EXPECT_FLOAT_EQ(handleY(), 120.0f);
}

TEST_F(NumberPickerTest, RangeChangesPullTheValueAlong) {
    range(100, 1000, 500);
    // The value 500 no longer fits and comes down to 300; being the maximum, it puts the handle at
    // the top.
    picker->setMaxValue(300);
    EXPECT_EQ(picker->getValue(), 300u);
    EXPECT_FLOAT_EQ(handleY(), 495.0f);
    // 400 is above the maximum of 300, so the maximum and the value both rise to it. The end set
    // last wins, and the range can't turn inside out.
    picker->setMinValue(400);
    EXPECT_EQ(picker->getValue(), 400u);
    EXPECT_EQ(picker->getMaxValue(), 400u);
    // The same the other way: 50 is below the minimum of 400, and all three become 50.
    picker->setMaxValue(50);
    EXPECT_EQ(picker->getMinValue(), 50u);
    EXPECT_EQ(picker->getValue(), 50u);
    EXPECT_TRUE(listener.values.empty());  // the owner's changes are silent
}

TEST_F(NumberPickerTest, DragsTellTheListenerOnlyOfChanges) {
    range(20, 10000, 20);
    const float x = trackX();
    backend.touchDown(0, screen(x, 300.0f));
    frame();
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(listener.values.back(), 94u);
    EXPECT_EQ(listener.pickers.back(), picker);
    // Only the height counts for the amount: four units sideways on the track leave it at 94, and
    // the listener hears nothing.
    backend.touchMove(0, screen(x + 4.0f, 300.0f));  // the same amount
    frame();
    EXPECT_EQ(picker->getValue(), 94u);
    EXPECT_EQ(listener.values.size(), 1u);
    backend.touchMove(0, screen(x, 400.0f));
    frame();
    EXPECT_EQ(listener.values.back(), 939u);
    backend.touchMove(0, screen(x, 560.0f));  // above the top: the maximum
    frame();
    EXPECT_EQ(listener.values.back(), 10000u);
    // A move beside the picker does not drag.
    backend.touchMove(0, screen(-20.0f, 200.0f));
    frame();
    EXPECT_EQ(picker->getValue(), 10000u);
    backend.touchUp(0, screen(x, 200.0f));
    frame();
    // The three are 94, 939 and 10000. Neither the move beside the picker nor lifting the finger
    // at height 200 adds another.
    EXPECT_EQ(listener.values.size(), 3u);
    EXPECT_EQ(catcher.began, 0);
}

TEST_F(NumberPickerTest, ShortcutAmountsAreBoundedIntoTheRange) {
    struct Case {
        Shortcut shortcut;
        unsigned long long pot, call, min, max, amount;
    };
    // The amount is the call plus the button's share of the pot after the call, rounded down and
    // then bounded into the range. With pot 150 and call 100, three quarters is 100 + 187 = 287,
    // as 3/4 of 250 is 187.5. All in ignores pot and call and gives the maximum. For the three
    // quarters of the largest number, the extra 1 is taken off because the quarter being
    // subtracted was itself rounded down.
    const Case cases[] = {
        // Nothing to call: fractions of the pot.
        {Shortcut::POT, 600, 0, 100, 1000, 600},
        {Shortcut::HALF, 601, 0, 100, 1000, 300},
        {Shortcut::THREE_QUARTERS, 601, 0, 100, 1000, 450},
        {Shortcut::ALL_IN, 600, 0, 100, 1000, 1000},
        {Shortcut::HALF, 150, 0, 100, 1000, 100},       // half the pot below the smallest raise
        {Shortcut::THREE_QUARTERS, 120, 0, 100, 1000, 100},
        {Shortcut::POT, 5000, 0, 100, 1000, 1000},      // the pot above the stack
        {Shortcut::THREE_QUARTERS, 5000, 0, 100, 1000, 1000},
        {Shortcut::POT, 0, 0, 100, 1000, 100},
        {Shortcut::THREE_QUARTERS, 1, 0, 0, 10, 0},
        {Shortcut::THREE_QUARTERS, 5, 0, 0, 10, 3},
        {Shortcut::THREE_QUARTERS, kMax64, 0, 0, kMax64, kMax64 - kMax64 / 4 - 1},
        {Shortcut::HALF, kMax64, 0, 0, kMax64, kMax64 >> 1},
        {Shortcut::POT, kMax64, 0, 1, kMax64 - 1, kMax64 - 1},
        {Shortcut::ALL_IN, 0, 0, kMax64, kMax64, kMax64},
        // Facing a bet: call it, then raise by the pot after the call (or its fraction).
        // Blinds 50/100, first to act: pot 150, call 100, raise by 250 to 350.
        {Shortcut::POT, 150, 100, 200, 10000, 350},
        {Shortcut::THREE_QUARTERS, 150, 100, 200, 10000, 287},  // 100 + 187 (3/4 of 250)
        {Shortcut::HALF, 150, 100, 200, 10000, 225},            // 100 + 125
        // A bet of 300 into 600 on the flop: pot 900, call 300, raise by 1200.
        {Shortcut::POT, 900, 300, 600, 10000, 1500},
        {Shortcut::THREE_QUARTERS, 900, 300, 600, 10000, 1200},
        {Shortcut::HALF, 900, 300, 600, 10000, 900},
        // The smallest raise above half the pot raise, and a stack below the pot raise.
        {Shortcut::HALF, 100, 400, 800, 10000, 800},
        {Shortcut::POT, 900, 300, 600, 1000, 1000},
        // The big blind's own 100 is in the pot and in nothing to call.
        {Shortcut::POT, 300, 0, 100, 10000, 300},
        // No wrap-around at the top.
        {Shortcut::POT, kMax64, kMax64, 0, kMax64, kMax64},
        {Shortcut::HALF, kMax64 - 10, 10, 0, kMax64, (kMax64 >> 1) + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pot " << c.pot << " call " << c.call << " in " << c.min << ".." << c.max);
        // The calculation is static and takes all it needs as arguments, so the rows don't touch
        // the picker or depend on each other.
        EXPECT_EQ(NumberPicker::shortcutAmount(c.shortcut, c.pot, c.call, c.min, c.max), c.amount);
    }
}

TEST_F(NumberPickerTest, ShortcutButtonsTellTheListenerAlwaysAndPlayTheClick) {
    auto audio = std::make_unique<stage::HeadlessAudioBackend>();
    // Ownership passes to the audio service in the next line; this plain pointer keeps access to
    // the record of played sounds and is valid only while that backend is installed.
    stage::HeadlessAudioBackend* sound = audio.get();
    stage::Audio::shared().setBackend(std::move(audio));
    struct Case {
        Shortcut shortcut;
        unsigned long long pot, call, amount;
    };
    // Each row starts where the row before it left the picker (range 100..1000).
    const Case cases[] = {
        {Shortcut::POT, 600, 0, 600},   {Shortcut::POT, 600, 0, 600},  // unchanged, told again
        {Shortcut::HALF, 150, 0, 100},  {Shortcut::POT, 5000, 0, 1000}, {Shortcut::ALL_IN, 0, 0, 1000},
        {Shortcut::THREE_QUARTERS, 800, 0, 600},
        // The amount to call the owner wrote counts: 50 + (150 + 50), and 50 + 100.
        {Shortcut::POT, 150, 50, 250},  {Shortcut::HALF, 150, 50, 150},
        {Shortcut::THREE_QUARTERS, 150, 50, 200},
    };
    range(100, 1000, 100);
    std::size_t told = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pot " << c.pot << " call " << c.call);
        picker->potValue = c.pot;
        picker->callValue = c.call;
        press(c.shortcut);
        // Exactly one more call for every press, also where the amount stays the same, as in the
        // second row.
        ASSERT_EQ(listener.values.size(), ++told);
        EXPECT_EQ(listener.values.back(), c.amount);
        EXPECT_EQ(picker->getValue(), c.amount);
        EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(c.amount));
        EXPECT_GE(picker->getValue(), picker->getMinValue());
        EXPECT_LE(picker->getValue(), picker->getMaxValue());
    }
    // One click sound for each press: the list holds the same name as many times as there are
    // rows.
    EXPECT_EQ(sound->effectsPlayed(), std::vector<std::string>(std::size(cases), "sfx/click.wav"));
    // Destroys the test's backend, so the plain pointer must not be used after this.
    stage::Audio::shared().setBackend(nullptr);
}

// The arrow keys and the wheel step by whole big blinds from wherever the amount is,
// stopping at the ends of the range; the handle follows the amount.
TEST_F(NumberPickerTest, StepsMoveTheAmountByWholeStepsWithinTheRange) {
    struct Case {
        float steps;
        unsigned long long amount;  // after the step, from the row before
        bool told;
    };
    // Range 250..1234, step 100, starting at the minimum.
    const Case cases[] = {
        {1.0f, 350, true},     {3.0f, 650, true},    {-1.0f, 550, true},
        {0.3f, 650, true},     // a part of a wheel step is still a step
        {-0.6f, 550, true},    // rounded to one step
        {2.4f, 750, true},     // rounded to two
        {10.0f, 1234, true},   // stops at the maximum
        {1.0f, 1234, false},   // already there: the listener is not told
        {-1.0f, 1134, true},   // down from the maximum by one step, not to a multiple
        {-50.0f, 250, true},   // stops at the minimum
        {-1.0f, 250, false},
        {0.0f, 250, false},
    };
    range(250, 1234, 250);
    // The amount moved per step: from 250, one step gives 350 and three more give 650.
    picker->stepValue = 100;
    std::size_t told = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.steps);
        // Parts of a step are rounded to the nearest whole one, but a nonzero turn counts as at
        // least one: 0.3 moves by 100, 2.4 by 200, and 0 not at all. From 1134, fifty steps down
        // would be 5000 chips, more than there are, and must stop at 250 instead of wrapping
        // around.
        picker->stepBy(c.steps);
        EXPECT_EQ(picker->getValue(), c.amount);
        if (c.told) ++told;
        // Steps that leave the amount where it is, at an end of the range or with zero steps, must
        // not add a call.
        ASSERT_EQ(listener.values.size(), told);
        if (c.told) {
            EXPECT_EQ(listener.values.back(), c.amount);
        }
        EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(c.amount));
        const float y = picker->getHandle()->getPositionY();
        if (c.amount == 1234) {
            // At the ends the handle stands exactly on the limits; in between it goes where the
            // search puts the amount.
            EXPECT_EQ(y, NumberPicker::kHighestHandleY);
        } else if (c.amount == 250) {
            EXPECT_EQ(y, NumberPicker::kLowestHandleY);
        } else {
            EXPECT_EQ(y, picker->searchPosForHandler(c.amount));
        }
    }
}

TEST_F(NumberPickerTest, AStepOfZeroChipsStillMovesByOne) {
    range(10, 20, 10);
    picker->stepValue = 0;
    picker->stepBy(2.0f);
    // A step size of 0 counts as 1, so two steps from 10 give 12 and the keys and wheel are not
    // dead before a step size is set.
    EXPECT_EQ(picker->getValue(), 12u);
}

TEST_F(NumberPickerTest, TouchesOutsideThePickerAreLeftToOthers) {
    range(20, 10000, 20);
    struct Case {
        Vec2 local;
        bool claimed;
        const char* where;
    };
    const float x = trackX();
    const float h = picker->getContentSize().height;
    // The touch area reaches below the handle's lowest place of 120 by half the handle's height:
    // 110 is inside, 100 is not. The picker's own rectangle is wider than what it claims, since a
    // point beside the buttons falls through to the catcher.
    const Case cases[] = {
        {{x, 300.0f}, true, "on the track"},
        {{x, 110.0f}, true, "below the handle's lowest place, within half its height"},
        {{x, 100.0f}, false, "below the handle's lowest place, beyond half its height"},
        {{x, 60.0f}, false, "far below the handle's lowest place"},
        {{x, h + 5.0f}, false, "above the picker"},
        {{-300.0f, 300.0f}, false, "left of the picker, in its height band"},
        {{-600.0f, 200.0f}, false, "across the screen, in its height band"},
        {{20.0f, 30.0f}, false, "beside the buttons, on the picker but off the track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Without the reset, earlier taps that fell through would be counted again for this point.
        catcher.began = 0;
        tap(screen(c.local.x, c.local.y));
        EXPECT_EQ(catcher.began, c.claimed ? 0 : 1);
    }
}

TEST_F(NumberPickerTest, DisabledPickerIgnoresTouchesButItsButtonsAnswer) {
    range(100, 1000, 100);
    picker->setEnabled(false);
    EXPECT_FALSE(picker->getHandle()->isVisible());
    EXPECT_FALSE(picker->getValueLabel()->isVisible());
    // Disabling takes the picker out of the touch dispatcher, so the tap on the track goes on to
    // the catcher.
    EXPECT_FALSE(picker->isTouchRegistered());
    tap(screen(trackX(), 300.0f));
    EXPECT_EQ(picker->getValue(), 100u);
    EXPECT_EQ(catcher.began, 1);
    tap(centreOf(picker->getDisplay()));
    // The amount can't be typed while the picker is disabled.
    EXPECT_FALSE(picker->getEditBox()->isEditing());
    picker->potValue = 400;
    press(Shortcut::POT);
    EXPECT_EQ(picker->getValue(), 400u);
    // Only the button press was told; the tap on the track and the one on the display changed
    // nothing.
    ASSERT_EQ(listener.values.size(), 1u);

    picker->setEnabled(true);
    EXPECT_TRUE(picker->getHandle()->isVisible());
    EXPECT_TRUE(picker->isTouchRegistered());
    tap(screen(trackX(), 300.0f));
    // The amount follows from the finger's height and the range alone: height 300 in 100 to 1000
    // gives 186, whatever the button set before.
    EXPECT_EQ(picker->getValue(), 186u);
}

TEST_F(NumberPickerTest, HiddenOrOffScreenPickerTakesNoTouch) {
    range(100, 1000, 100);
    picker->setVisible(false);
    tap(screen(trackX(), 300.0f));
    EXPECT_EQ(picker->getValue(), 100u);
    picker->setVisible(true);
    // Holds the picker while it is out of the scene, so that it is still there to be added back.
    stage::Ref<NumberPicker> kept(picker);
    picker->removeFromParent();
    // Being registered for touches follows being in the scene: it ends with the removal and
    // returns when the picker is added again.
    EXPECT_FALSE(picker->isTouchRegistered());
    scene->addChild(picker);
    EXPECT_TRUE(picker->isTouchRegistered());
}

TEST_F(NumberPickerTest, TappingTheAmountOpensTheEntryWithTheShownAmount) {
    range(100, 100000, 12345);
    tap(centreOf(picker->getDisplay()));
    ASSERT_TRUE(picker->getEditBox()->isEditing());
    // The entry starts with the amount as the display shows it, 12345 shortened to 12300. Its five
    // digits are what the five backspaces below remove.
    EXPECT_EQ(picker->getEditBox()->getText(), "12300");
    EXPECT_EQ(picker->getEditBox()->getPlaceholder(), "Enter your bid amount");
    // The largest 64-bit number has 20 digits, so every possible amount can be typed.
    EXPECT_EQ(picker->getEditBox()->getMaxLength(), 20u);
    EXPECT_EQ(picker->getEditBox()->getInputMode(), stage::EditBoxInputMode::Numeric);
    EXPECT_EQ(catcher.began, 1);  // the tap itself is not the picker's
    // The player types over it and confirms.
    for (int i = 0; i < 5; ++i) stage::Stage::instance().injectTextBackspace();
    backend.type("7a7-7");  // the numeric entry lets only the digits through
    backend.commitText();
    frame();
    EXPECT_FALSE(picker->getEditBox()->isEditing());
    // The letter and the dash are dropped, which leaves 777, inside the range of 100 to 100000.
    EXPECT_EQ(picker->getValue(), 777u);
    ASSERT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(listener.values.back(), 777u);
}

// Typed amounts: 1 to 20 digits, bounded into the range; anything else changes nothing.
TEST_F(NumberPickerTest, TypedAmounts) {
    struct Case {
        const char* text;
        unsigned long long min, max, start;
        bool told;
        unsigned long long value;
    };
    // Text of digits only is read first and bounded afterwards: 0 becomes the minimum 40 and 5000
    // the maximum 1000. A number past 64 bits counts as the largest one instead of wrapping, so 20
    // nines give the maximum. 21 digits are refused for their length, whatever their value.
    const Case cases[] = {
        {"500", 40, 1000, 40, true, 500},
        {"0", 40, 1000, 500, true, 40},
        {"1000", 40, 1000, 500, true, 1000},       // exactly the maximum
        {"1000", 40, 1000, 1000, true, 1000},      // unchanged, still accepted
        {"5000", 40, 1000, 500, true, 1000},
        {"0040", 40, 1000, 500, true, 40},
        {"", 40, 1000, 500, false, 500},
        {"18446744073709551615", 40, 1000, 500, true, 1000},
        {"18446744073709551615", 0, kMax64, 5, true, kMax64},
        {"18446744073709551616", 0, kMax64, 5, true, kMax64},
        {"99999999999999999999", 40, kMax64 - 1, 500, true, kMax64 - 1},
        {"123456789012345678901", 40, 1000, 500, false, 500},  // 21 digits
        {"abc", 40, 1000, 500, false, 500},
        {"-5", 40, 1000, 500, false, 500},
        {"12a", 40, 1000, 500, false, 500},
        {" 12", 40, 1000, 500, false, 500},
        {"1.5", 40, 1000, 500, false, 500},
        {"\xF0\x9F\x82\xA1", 40, 1000, 500, false, 500},  // an emoji
        {"\xD9\xA3", 40, 1000, 500, false, 500},          // an Arabic-Indic three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.min << ".." << c.max);
        range(c.min, c.max, c.start);
        // Leaves exactly the calls caused by the text to be counted.
        listener.values.clear();
        // Called directly, past the numeric entry's own filter, so letters, signs and non-ASCII
        // bytes really reach the check on the text.
        picker->onEditTextChanged(c.text);
        EXPECT_EQ(picker->getValue(), c.value);
        // An accepted text is told even when the amount stays the same, as with 1000 typed at
        // 1000; a refused one is not told.
        EXPECT_EQ(listener.values.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(listener.values.back(), c.value);
            EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(c.value));
        }
    }
    picker->onEditTextChanged(nullptr);
    // The last row was refused and its list had been cleared, so the count is still 0 here and
    // stays so only if null is ignored.
    EXPECT_EQ(listener.values.size(), 0u);
}

TEST_F(NumberPickerTest, AmountsNearTheTopOfSixtyFourBits) {
    struct Case {
        unsigned long long min, max;
    };
    // A double holds only every 2048th number just below the top, so the whole range of the third
    // row fits between two neighbours. Arithmetic that went through floating point without care
    // would jump out of such a range.
    const Case cases[] = {{1, kMax64}, {0, kMax64}, {kMax64 - 1000, kMax64}, {kMax64 / 2, kMax64}, {1, kMax64 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        range(c.min, c.max, c.min);
        unsigned long long previous = c.min;
        for (float y = 120.0f; y <= 495.0f; y += 5.0f) {
            picker->moveHolder(y);
            // Going up the track, the amount may stand still but must not fall; a wrap-around
            // would show here as a sudden drop.
            ASSERT_GE(picker->getValue(), previous) << y;
            ASSERT_LE(picker->getValue(), c.max) << y;
            previous = picker->getValue();
        }
        picker->moveHolder(600.0f);
        // Beyond the top the maximum must come out exactly, not a rounded neighbour of it.
        EXPECT_EQ(picker->getValue(), c.max);
        EXPECT_EQ(picker->getValueLabel()->getString(), poker::formatBigNumber(c.max));
        // One chip below the maximum is hard to tell from it on the curve; the search must still
        // end at or below the highest handle place.
        picker->setValue(c.max - 1);
        EXPECT_LE(picker->getHandle()->getPositionY(), 495.0f);
        // The amount's text stays inside the display.
        const stage::BitmapLabel* label = picker->getValueLabel();
        // The label's content size does not include its scale, so the width on the display is the
        // product of the two.
        EXPECT_LE(label->getContentSize().width * label->getScaleX(), picker->getDisplay()->getContentSize().width);
    }
}

}  // namespace
