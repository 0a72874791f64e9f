#include "widgets/PickerScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using poker::HORIZONTAL_PICKER_AXIS;
using poker::PickerAxis;
using poker::PickerScale;
using poker::VERTICAL_PICKER_AXIS;
using Shape = PickerScale::Shape;

constexpr unsigned long long kMax64 = std::numeric_limits<unsigned long long>::max();

PickerScale scaleOf(const PickerAxis& axis, unsigned long long min, unsigned long long max) {
    PickerScale scale(axis);
    scale.setMinimum(min);
    scale.setMaximum(max);
    return scale;
}

// The axis of the horizontal picker with the upper ratio bound its picker sets for `max`.
PickerAxis horizontalFor(float ratioHigh) {
    PickerAxis axis = HORIZONTAL_PICKER_AXIS;
    axis.ratioHigh = ratioHigh;
    return axis;
}

TEST(PickerScaleTest, AxesAreTheTwoPickersTracks) {
    struct Case {
        const char* name;
        PickerAxis axis;
        PickerAxis expected;
    };
    const Case cases[] = {{"vertical", VERTICAL_PICKER_AXIS, {120.0f, 495.0f, 0.00005f, 0.05f}},
                          {"horizontal", HORIZONTAL_PICKER_AXIS, {15.0f, 395.0f, 0.05f, 0.1f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.axis.lowest, c.expected.lowest);
        EXPECT_FLOAT_EQ(c.axis.highest, c.expected.highest);
        EXPECT_FLOAT_EQ(c.axis.ratioLow, c.expected.ratioLow);
        EXPECT_FLOAT_EQ(c.axis.ratioHigh, c.expected.ratioHigh);
    }
}

// The curve's examples: where a drag stops and the amount it selects.
TEST(PickerScaleTest, DragsStopOnTheCurveAndAtTheEnds) {
    struct Case {
        PickerAxis axis;
        unsigned long long min, max;
        float position;
        float stopsAt;
        unsigned long long amount;
    };
    const PickerAxis v = VERTICAL_PICKER_AXIS;
    const Case cases[] = {
        {v, 20, 10000, 200.0f, 200.0f, 26},     {v, 20, 10000, 247.5f, 247.5f, 39},
        {v, 20, 10000, 300.0f, 300.0f, 94},     {v, 20, 10000, 400.0f, 400.0f, 939},
        {v, 20, 10000, 494.0f, 494.0f, 9752},   {v, 100, 1000, 200.0f, 200.0f, 124},
        {v, 100, 1000, 300.0f, 300.0f, 186},    {v, 100, 1000, 400.0f, 400.0f, 388},
        // Beyond the ends: exactly the ends.
        {v, 20, 10000, 119.0f, 120.0f, 20},     {v, 20, 10000, 496.0f, 495.0f, 10000},
        {v, 20, 10000, -50.0f, 120.0f, 20},     {v, 20, 10000, 900.0f, 495.0f, 10000},
        {v, 0, 0, 300.0f, 300.0f, 0},           {v, 0, 0, 495.0f, 495.0f, 0},
        {v, 0, 0, 120.0f, 120.0f, 0},
        // The top of the track is the maximum itself, whatever the rounding of the curve.
        {v, 20, 10000, 495.0f, 495.0f, 10000},  {v, 100, 1000, 495.0f, 495.0f, 1000},
        {v, 51, 183, 495.0f, 495.0f, 183},      {v, 50, 2147483647, 495.0f, 495.0f, 2147483647},
        {v, 1, kMax64, 495.0f, 495.0f, kMax64}, {v, 1, 20, 495.0f, 495.0f, 20},
        {v, 1, 39, 495.0f, 495.0f, 39},         {v, 1, 44, 495.0f, 495.0f, 44},
        // The stakes' curve (before the picker rounds to fifties), upper bound as the
        // horizontal picker sets it for the maximum.
        {horizontalFor(0.4f), 50, 1000, 100.0f, 100.0f, 59},
        {horizontalFor(0.4f), 50, 1000, 197.5f, 197.5f, 97},
        {horizontalFor(0.4f), 50, 1000, 300.0f, 300.0f, 278},
        {horizontalFor(0.05f), 50, 200000, 100.0f, 100.0f, 1961},
        {horizontalFor(0.05f), 50, 200000, 197.5f, 197.5f, 10047},
        {horizontalFor(0.05f), 50, 200000, 300.0f, 300.0f, 48138},
        {horizontalFor(0.05f), 50, 200000, 10.0f, 15.0f, 50},
        {horizontalFor(0.05f), 50, 200000, 400.0f, 395.0f, 200000},
        {horizontalFor(0.2f), 50, 1234, 500.0f, 395.0f, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.position << " on a track to "
                                        << c.axis.highest);
        const PickerScale scale = scaleOf(c.axis, c.min, c.max);
        EXPECT_EQ(scale.stopAt(c.position), (PickerScale::Stop{c.stopsAt, c.amount}));
        EXPECT_EQ(scale.curve(0.0f), c.min);
        if (c.position >= c.axis.lowest && c.position <= c.axis.highest) {
            EXPECT_EQ(scale.curve(c.position / c.axis.highest), c.amount);
        }
    }
}

TEST(PickerScaleTest, CurveIsCentredOnTheBoundedRatio) {
    struct Case {
        unsigned long long min, max;
        double middle;  // the fraction of the range at x = 0.5
    };
    const Case cases[] = {{20, 10000, 0.002}, {100, 1000, 0.05}, {1, 1000000000, 0.00005}, {500, 1000, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        const PickerScale scale = scaleOf(VERTICAL_PICKER_AXIS, c.min, c.max);
        const double at = static_cast<double>(scale.curve(0.5f) - c.min) / static_cast<double>(c.max - c.min);
        EXPECT_NEAR(at, c.middle, c.middle * 0.01 + 1.0 / static_cast<double>(c.max - c.min));
        EXPECT_LE(scale.curve(1.0f), c.max);
        EXPECT_GE(scale.curve(1.0f), c.max - 1);
    }
}

// The inverse: the first position (in steps of 1) whose amount reaches the one asked for.
TEST(PickerScaleTest, PositionOfIsTheFirstPositionReachingTheAmount) {
    struct Case {
        PickerAxis axis;
        unsigned long long min, max;
        unsigned long long amount;
    };
    const PickerAxis v = VERTICAL_PICKER_AXIS;
    const PickerAxis stakes = horizontalFor(0.05f);
    const Case cases[] = {
        {v, 20, 10000, 21},    {v, 20, 10000, 26},     {v, 20, 10000, 27},       {v, 20, 10000, 94},
        {v, 20, 10000, 500},   {v, 20, 10000, 939},    {v, 20, 10000, 9751},     {v, 20, 10000, 9999},
        {stakes, 50, 200000, 10000}, {stakes, 50, 200000, 51}, {stakes, 50, 200000, 199999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " amount " << c.amount);
        const PickerScale scale = scaleOf(c.axis, c.min, c.max);
        const float p = scale.positionOf(c.amount);
        EXPECT_GE(p, c.axis.lowest);
        EXPECT_LE(p, c.axis.highest);
        EXPECT_GE(scale.curve(p / c.axis.highest), c.amount);
        if (p > c.axis.lowest) {
            EXPECT_LT(scale.curve((p - 1.0f) / c.axis.highest), c.amount);
        }
    }
    // No position reaches an amount above the curve's top: the lowest place.
    EXPECT_FLOAT_EQ(scaleOf(v, 20, 10000).positionOf(10001), 120.0f);
    EXPECT_FLOAT_EQ(scaleOf(stakes, 50, 200000).positionOf(200001), 15.0f);
    // An amount the lowest place already reaches is placed there.
    EXPECT_FLOAT_EQ(scaleOf(v, 20, 10000).positionOf(20), 120.0f);
}

TEST(PickerScaleTest, TheLinearShapeFollowsTheTrackEvenlyInsideTheRange) {
    struct Case {
        unsigned long long min, max;
        float position;
        unsigned long long amount;
    };
    const Case cases[] = {
        {2, 9, 15.0f, 2},  {2, 9, 100.0f, 3}, {2, 9, 197.5f, 5}, {2, 9, 394.0f, 8}, {2, 9, 395.0f, 9},
        {2, 9, 3.0f, 2},   {2, 9, 400.0f, 9},
        // Next to 2^64 single precision rounds the minimum up to 2^64, past every integer:
        // that is the maximum, never a wrapped amount.
        {kMax64 - 5, kMax64, 15.0f, kMax64}, {kMax64 - 5, kMax64, 200.0f, kMax64},
        {kMax64 - 5, kMax64, 394.0f, kMax64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.position);
        const PickerScale scale = scaleOf(HORIZONTAL_PICKER_AXIS, c.min, c.max);
        const PickerScale::Stop stop = scale.stopAt(c.position, Shape::LINEAR);
        EXPECT_EQ(stop.amount, c.amount);
        EXPECT_FLOAT_EQ(stop.position, std::clamp(c.position, 15.0f, 395.0f));
        EXPECT_GE(stop.amount, c.min);
        EXPECT_LE(stop.amount, c.max);
    }
    // The whole 64-bit range: the share of the track, to single precision.
    const unsigned long long nearTop = scaleOf(HORIZONTAL_PICKER_AXIS, 0, kMax64).stopAt(394.0f, Shape::LINEAR).amount;
    EXPECT_NEAR(static_cast<double>(nearTop) / static_cast<double>(kMax64), 394.0 / 395.0, 1e-6);
    // Every position between the ends: the truncated share of the range.
    const PickerScale seats = scaleOf(HORIZONTAL_PICKER_AXIS, 2, 9);
    for (float x = 15.0f; x < 395.0f; x += 1.0f) {
        ASSERT_EQ(seats.stopAt(x, Shape::LINEAR).amount,
                  2u + static_cast<unsigned long long>(std::trunc(7.0f * (x / 395.0f))))
            << x;
    }
}

TEST(PickerScaleTest, LinearPositionIsTheShareOfTheMaximum) {
    struct Case {
        unsigned long long max;
        unsigned long long amount;
        float position;
    };
    const Case cases[] = {{200000, 100000, 197.5f}, {200000, 200000, 395.0f}, {9, 0, 0.0f},
                          {0, 5, 15.0f},            {100, 200, 790.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " of " << c.max);
        PickerScale scale(HORIZONTAL_PICKER_AXIS);
        scale.setMaximum(c.max);
        EXPECT_FLOAT_EQ(scale.linearPositionOf(c.amount), c.position);
    }
}

// The range keeps minimum <= maximum whichever end moves, and bound() keeps amounts inside.
TEST(PickerScaleTest, TheRangeStaysOrderedAndBoundsAmounts) {
    struct Case {
        const char* name;
        unsigned long long firstMin, firstMax;  // set in this order
        bool maxLast;                           // then the other end again
        unsigned long long second;
        unsigned long long min, max;
    };
    const Case cases[] = {
        {"minimum above the maximum raises it", 100, 1000, false, 5000, 5000, 5000},
        {"maximum below the minimum lowers it", 100, 1000, true, 40, 40, 40},
        {"a lower minimum leaves the maximum", 100, 1000, false, 10, 10, 1000},
        {"a higher maximum leaves the minimum", 100, 1000, true, 9000, 100, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickerScale scale = scaleOf(VERTICAL_PICKER_AXIS, c.firstMin, c.firstMax);
        if (c.maxLast) {
            scale.setMaximum(c.second);
        } else {
            scale.setMinimum(c.second);
        }
        EXPECT_EQ(scale.minimum(), c.min);
        EXPECT_EQ(scale.maximum(), c.max);
        EXPECT_EQ(scale.bound(0), c.min);
        EXPECT_EQ(scale.bound(kMax64), c.max);
        EXPECT_EQ(scale.bound((c.min + c.max) / 2), (c.min + c.max) / 2);
    }
}

TEST(PickerScaleTest, TheUpperRatioBoundMovesTheCurvesMiddle) {
    struct Case {
        float ratioHigh;
        unsigned long long middle;  // the amount at x = 0.5 for 50..1000
    };
    // The ratio 0.05 lies inside [0.05, 0.4] and [0.05, 0.2]; an upper bound below it wins.
    const Case cases[] = {{0.4f, 97}, {0.2f, 97}, {0.05f, 97}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratioHigh);
        PickerScale scale = scaleOf(HORIZONTAL_PICKER_AXIS, 50, 1000);
        scale.setRatioHigh(c.ratioHigh);
        EXPECT_FLOAT_EQ(scale.axis().ratioHigh, c.ratioHigh);
        EXPECT_EQ(scale.curve(0.5f), c.middle);
    }
    // 100..1000 has the ratio 0.1: the vertical bound 0.05 pulls the middle down to about
    // 100 + 900 × 0.05; raised to 0.4 the middle is the ratio's own, about 100 + 900 × 0.1
    // (truncated, a hair below in floating point).
    PickerScale bounded = scaleOf(VERTICAL_PICKER_AXIS, 100, 1000);
    EXPECT_NEAR(static_cast<double>(bounded.curve(0.5f)), 145.0, 1.0);
    bounded.setRatioHigh(0.4f);
    EXPECT_NEAR(static_cast<double>(bounded.curve(0.5f)), 190.0, 1.0);
}

}  // namespace
