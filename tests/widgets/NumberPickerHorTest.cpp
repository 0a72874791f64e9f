/*
 * Tests the horizontal amount picker on a real scene: its layout, the amount each handle position
 * gives, where an amount puts the handle, and which touches it takes. Positions run along the
 * scale, with the handle held between 15 and 395. Amounts come either from a curve, rounded down
 * to multiples of 50, or from an even spread when linear is set. A listener records the amounts
 * told, and a touch handler behind the picker counts the touches the picker left alone.
 */
#include "widgets/NumberPickerHor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameAssetsFixture.h"
#include "PickerTestSupport.h"
#include "stage/input/TouchDispatcher.h"

namespace {

using poker::NumberPickerHor;
using stage::Vec2;

constexpr unsigned long long kMax64 = std::numeric_limits<unsigned long long>::max();

// Each test gets a fresh picker in the scene, with the recording listener and the catcher
// attached. Both are members of the fixture, so they live as long as the test body uses the
// picker.
class NumberPickerHorTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        picker = NumberPickerHor::create();
        ASSERT_NE(picker, nullptr);
        picker->setPosition(300.0f, 200.0f);
        picker->listener = &listener;
        scene->addChild(picker);
        // The catcher stands behind the picker in the touch order: a touch the picker claims does
        // not reach it, so its count of begun touches tells whether the picker let one through.
        stage::TouchDispatcher::shared().addTargetedHandler(&catcher, 100, /*swallows=*/true);
        frame();
    }
    void TearDown() override {
        // The dispatcher is shared and outlives the test, while the catcher goes with the fixture,
        // so it has to be taken out here.
        stage::TouchDispatcher::shared().removeHandler(&catcher);
        GameAssetsTest::TearDown();
    }
    // Stakes as the stakes dialog sets them up.
    void stakes(unsigned long long max) {
        // The range is set before the value, because a maximum below the current value pulls that
        // value down. The last call tells the listener, so tests that count what it was told clear
        // the list after this.
        picker->setMinValue(50);
        picker->setMaxValue(max);
        picker->setValue(50);
    }
    // A point on the scale (x along it), on the screen.
    Vec2 onScale(float x) const {
        return picker->getScale()->convertToWorldSpace(Vec2(x, picker->getScale()->getContentSize().height / 2));
    }
    float handleX() const { return picker->getHandle()->getPositionX(); }

    NumberPickerHor* picker = nullptr;
    RecordingPickerListener listener;
    TouchCatcher catcher;
};

TEST_F(NumberPickerHorTest, LayoutIsTheScaleWithTheHandleOnIt) {
    const stage::Size scale = picker->getScale()->getContentSize();
    const stage::Size handle = picker->getHandle()->getContentSize();
    EXPECT_EQ(picker->getContentSize(), stage::Size(scale.width + handle.width, handle.height));
    EXPECT_EQ(picker->getScale()->getPosition(), Vec2(picker->getContentSize().width / 2, handle.height / 2));
    EXPECT_EQ(picker->getHandle()->getParent(), picker->getScale());
    EXPECT_EQ(picker->getHandle()->getPosition(), Vec2(15.0f, scale.height / 2));
    EXPECT_EQ(picker->getTrack(), nullptr);
    EXPECT_EQ(picker->getValueLabel(), nullptr);
    EXPECT_EQ(picker->getButton(poker::NumberPicker::Shortcut::POT), nullptr);
}

// The curve's examples in stakes use: amounts rounded down to multiples of 50 (the curve's
// values before rounding are in PickerScaleTest).
TEST_F(NumberPickerHorTest, StakesFollowTheCurveInStepsOfFifty) {
    struct Case {
        unsigned long long max;
        float x;
        unsigned long long value;
    };
    // Every amount is a multiple of 50, the top included: with a maximum of 1234 the far end gives
    // 1200, as 1234 - 34. Positions outside 15 to 395 act as the nearer end, so 10 gives the
    // minimum and 400 and 500 the top.
    const Case cases[] = {
        {1000, 100.0f, 50},         {1000, 197.5f, 50},          {1000, 300.0f, 250},
        {200000, 100.0f, 1950},     {200000, 197.5f, 10000},     {200000, 300.0f, 48100},
        {200000, 10.0f, 50},        {200000, 400.0f, 200000},
        {1234, 500.0f, 1200},       // the maximum is rounded as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " at x " << c.x);
        stakes(c.max);
        picker->moveHolder(c.x);
        EXPECT_EQ(picker->getValue(), c.value);
        EXPECT_FLOAT_EQ(handleX(), std::clamp(c.x, 15.0f, 395.0f));
    }
}

TEST_F(NumberPickerHorTest, EveryDraggedStakeIsAMultipleOfFifty) {
    // The largest 64-bit number is no multiple of 50 either (its remainder is 15), so rounding up
    // anywhere near it would wrap around; the amounts must stay at or below the maximum.
    for (unsigned long long max : {50ull, 1000ull, 99999ull, 200000ull, 7777777ull, kMax64}) {
        SCOPED_TRACE(max);
        stakes(max);
        for (float x = 0.0f; x <= 420.0f; x += 2.5f) {
            picker->moveHolder(x);
            ASSERT_EQ(picker->getValue() % 50, 0u) << x;
            ASSERT_LE(picker->getValue(), max) << x;
        }
    }
}

TEST_F(NumberPickerHorTest, LinearModeCountsSeats) {
    picker->linear = true;
    picker->setMinValue(2);
    picker->setMaxValue(9);
    for (float x = 15.0f; x < 395.0f; x += 1.0f) {
        picker->moveHolder(x);
        // The fraction of the way along is cut down to whole seats, with no rounding to 50: at
        // 200, 7 * 200 / 395 is 3.54, so 2 + 3 = 5. At 394 it is still 6.98, giving 8, so the
        // ninth seat is reached only at the end of the scale.
        ASSERT_EQ(picker->getValue(), 2u + static_cast<unsigned long long>(std::trunc(7.0f * (x / 395.0f)))) << x;
    }
    picker->moveHolder(400.0f);
    EXPECT_EQ(picker->getValue(), 9u);
    picker->moveHolder(3.0f);
    EXPECT_EQ(picker->getValue(), 2u);
}

TEST_F(NumberPickerHorTest, LinearModeWithHugeAmountsStaysInTheRange) {
    picker->linear = true;
    picker->setMinValue(kMax64 - 5);
    picker->setMaxValue(kMax64);
    for (float x = 15.0f; x <= 395.0f; x += 20.0f) {
        picker->moveHolder(x);
        // Only the lower bound needs a check, as no amount can exceed the type's maximum. An
        // addition that ran past the top would wrap to a small number and fail here.
        ASSERT_GE(picker->getValue(), kMax64 - 5);
    }
    picker->setMinValue(0);
    picker->moveHolder(394.0f);
    EXPECT_GT(picker->getValue(), kMax64 / 2);
}

TEST_F(NumberPickerHorTest, UpperRatioFollowsTheMaximum) {
    struct Case {
        unsigned long long max;
        float ratioHigh;
    };
    // The steps fall just after 1000 and 100000: those two maximums still have the ratio of the
    // band below them.
    const Case cases[] = {{50, 0.4f}, {1000, 0.4f}, {1001, 0.2f}, {100000, 0.2f}, {100001, 0.05f}, {kMax64, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        picker->setMaxValue(c.max);
        EXPECT_FLOAT_EQ(picker->getRatioHigh(), c.ratioHigh);
    }
}

TEST_F(NumberPickerHorTest, SetValueAlwaysTellsTheListenerAndPlacesTheHandle) {
    stakes(200000);
    // Setting up the stakes has already told the listener of 50.
    listener.values.clear();
    picker->setValue(10000);
    picker->setValue(10000);
    EXPECT_EQ(listener.values, (std::vector<unsigned long long>{10000, 10000}));
    EXPECT_FLOAT_EQ(handleX(), picker->searchPosForHandler(10000));
    // The handle stands where the curve first reaches the amount, to within one unit: at its place
    // the curve gives at least 10000, one unit to the left still less.
    EXPECT_GE(picker->exp_func(handleX() / 395.0f), 10000u);
    EXPECT_LT(picker->exp_func((handleX() - 1.0f) / 395.0f), 10000u);
    // A stored stake outside the range is shown as it is.
    picker->setValue(7);
    EXPECT_EQ(picker->getValue(), 7u);
    EXPECT_FLOAT_EQ(handleX(), 15.0f);

    picker->linear = true;
    picker->setValue(100000);
    // Half of the maximum sits at 197.5, half of the scale's 395.
    EXPECT_FLOAT_EQ(handleX(), 197.5f);
}

TEST_F(NumberPickerHorTest, SetMaxValueMovesTheHandleSilently) {
    stakes(200000);
    picker->setValue(10000);
    listener.values.clear();
    // A larger maximum changes the curve, so the same 10000 now belongs at another place: the
    // handle moves although the amount, and so the listener, has nothing new.
    picker->setMaxValue(1000000);
    EXPECT_TRUE(listener.values.empty());
    EXPECT_FLOAT_EQ(handleX(), picker->searchPosForHandler(10000));
    // Below the value it brings the value down, and that is told.
    picker->setMaxValue(5000);
    EXPECT_EQ(picker->getValue(), 5000u);
    EXPECT_EQ(listener.values.back(), 5000u);
}

// The handle follows the finger: a touch on the scale takes the amount under it.
TEST_F(NumberPickerHorTest, TouchesDragTheHandleUnderTheFinger) {
    stakes(200000);
    listener.values.clear();
    backend.touchDown(0, onScale(300.0f));
    frame();
    EXPECT_EQ(picker->getValue(), 48100u);
    EXPECT_FLOAT_EQ(handleX(), 300.0f);
    EXPECT_EQ(picker->getHandle()->convertToWorldSpaceAR(Vec2()).x, onScale(300.0f).x);
    backend.touchMove(0, onScale(100.0f));
    frame();
    EXPECT_EQ(picker->getValue(), 1950u);
    backend.touchMove(0, onScale(402.0f));  // beyond the scale's end, within reach
    frame();
    EXPECT_EQ(picker->getValue(), 200000u);
    backend.touchMove(0, onScale(440.0f));  // out of reach: nothing
    frame();
    // Coming back to 5 would give the minimum of 50 if the drag still went on. The amount has to
    // stay at 200000, with no fourth value told, so leaving the reach is the end of this drag.
    backend.touchMove(0, onScale(5.0f));
    frame();
    EXPECT_EQ(picker->getValue(), 200000u);
    backend.touchUp(0, onScale(5.0f));
    frame();
    EXPECT_EQ(listener.values, (std::vector<unsigned long long>{48100, 1950, 200000}));
    EXPECT_EQ(catcher.began, 0);
}

TEST_F(NumberPickerHorTest, ClaimsOnlyTouchesInsideItsRectangleWhileEnabledAndShown) {
    stakes(200000);
    const float y = onScale(200.0f).y;
    struct Case {
        Vec2 point;
        bool claimed;
        const char* where;
    };
    const Case cases[] = {
        {onScale(200.0f), true, "on the scale"},
        {{100.0f, y}, false, "left of the picker, in its height band"},
        {{900.0f, y}, false, "right of the picker, in its height band"},
        {{onScale(200.0f).x, y + 40.0f}, false, "above it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The count adds up over taps, so it starts from zero for each point.
        catcher.began = 0;
        backend.tap(c.point);
        frame();
        EXPECT_EQ(catcher.began, c.claimed ? 0 : 1);
    }
    // Starting from the minimum makes a wrongly accepted tap visible, since a touch at 300 would
    // give 48100.
    picker->setValue(50);
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "disabled" : "hidden");
        if (variant == 0) picker->setEnabled(false);
        if (variant == 1) {
            // Enabled again, so that being hidden is the only reason left for refusing the touch.
            picker->setEnabled(true);
            picker->setVisible(false);
        }
        catcher.began = 0;
        backend.tap(onScale(300.0f));
        frame();
        EXPECT_EQ(catcher.began, 1);
        EXPECT_EQ(picker->getValue(), 50u);
    }
}

}  // namespace
