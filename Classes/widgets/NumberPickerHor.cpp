/*
 * Supplies the horizontal picker's own parts, positions and touch reading on top of the inherited
 * range and curve. Touches are converted to the scale's x and passed to moveHolder, which picks
 * the linear or the curve formula and reports a changed amount. setValue places the handle for a
 * given amount and reports it regardless. The `linear` flag is read at each of these calls, so it
 * should be set before the first value.
 */
#include "widgets/NumberPickerHor.h"

#include <algorithm>

#include "stage/base/Ref.h"

namespace poker {

namespace {

struct HorLook {
    const char* scale = "game/slider/scale_thin.png";
    const char* handle = "game/slider/handler2.png";
};
constexpr HorLook LOOK;

// The curve's middle ratio is bounded into [ratioLow, ratioHigh]; the upper bound follows
// the maximum so that small ranges stay nearly linear.
struct RatioBounds {
    // This equals largeRangeHigh, so above a maximum of 100000 the middle ratio is 0.05 whatever
    // the minimum is. The upper bounds must stay below 0.5, where the curve's formula would divide
    // by zero.
    float low = 0.05f;
    float initialHigh = 0.1f;
    unsigned long long smallRange = 1000;
    float smallRangeHigh = 0.4f;
    unsigned long long mediumRange = 100000;
    float mediumRangeHigh = 0.2f;
    float largeRangeHigh = 0.05f;
};
constexpr RatioBounds RATIOS;

constexpr float kTwoTo64f = 18446744073709551616.0f;

}  // namespace

NumberPickerHor* NumberPickerHor::create() {
    stage::Ref<NumberPickerHor> picker = stage::adopt(new NumberPickerHor());
    if (!picker->init()) return nullptr;
    return picker.autorelease();
}

bool NumberPickerHor::init() {
    // None of the vertical picker's parts: the plain node's build step only.
    if (!stage::Node::init()) return false;
    ratioHigh_ = RATIOS.initialHigh;
    ratioLow_ = RATIOS.low;
    scale_ = stage::Sprite::create(LOOK.scale);
    handle_ = stage::Sprite::create(LOOK.handle);
    if (!scale_ || !handle_) return false;
    const stage::Size scale = scale_->getContentSize();
    const stage::Size handle = handle_->getContentSize();
    setContentSize(stage::Size(scale.width + handle.width, handle.height));
    scale_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    scale_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(scale_);
    handle_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    handle_->setPosition(kLowestHandleX, scale.height * 0.5f);
    scale_->addChild(handle_);
    return true;
}

void NumberPickerHor::setMaxValue(unsigned long long v) {
    // May lower the value through this class's setValue, so the listener can be called from here,
    // while the old ratio bound still applies.
    NumberPicker::setMaxValue(v);
    if (v <= RATIOS.smallRange) {
        ratioHigh_ = RATIOS.smallRangeHigh;
    } else if (v <= RATIOS.mediumRange) {
        ratioHigh_ = RATIOS.mediumRangeHigh;
    } else {
        ratioHigh_ = RATIOS.largeRangeHigh;
    }
    // The new bound bends the curve differently, so the same amount has another place on it.
    handle_->setPositionX(searchPosForHandler(value_));
}

void NumberPickerHor::setValue(unsigned long long v) {
    updateValue(v);
    float x = searchPosForHandler(v);
    if (linear) {
        // Half of the maximum gives 197.5. A maximum of 0 would divide by zero and puts the handle
        // at its lowest place instead.
        x = maxValue_ == 0 ? kLowestHandleX
                           : static_cast<float>(static_cast<double>(v) / static_cast<double>(maxValue_) * kHighestHandleX);
    }
    handle_->setPositionX(x);
    fireListener();
}

void NumberPickerHor::updateValue(unsigned long long v) { value_ = v; }

// Hides the base method and does not override it: a call through a NumberPicker pointer scans the
// vertical track's positions.
float NumberPickerHor::searchPosForHandler(unsigned long long v) const {
    for (float p = kLowestHandleX; p <= kHighestHandleX; p += 1.0f) {
        if (exp_func(p / kHighestHandleX) >= v) return p;
    }
    return kLowestHandleX;
}

void NumberPickerHor::moveHolder(float x) {
    unsigned long long amount;
    if (x < kLowestHandleX) {
        amount = minValue_;
        x = kLowestHandleX;
    } else if (x > kHighestHandleX) {
        amount = maxValue_;
        x = kHighestHandleX;
    } else {
        const float t = x / kHighestHandleX;
        if (linear) {
            const float at = static_cast<float>(minValue_) + static_cast<float>(maxValue_ - minValue_) * t;
            // A float of a 64-bit amount may round past the range (or to 2^64).
            amount = at >= kTwoTo64f ? maxValue_ : static_cast<unsigned long long>(std::max(at, 0.0f));
            // With both ends at 16777217 the float is 16777216, one below the range; this brings
            // it back.
            amount = std::clamp(amount, minValue_, std::max(minValue_, maxValue_));
        } else {
            amount = exp_func(t);
        }
    }
    // 1234 becomes 1200, so the listener hears of a drag only when it reaches another multiple of
    // 50.
    if (!linear) amount -= amount % kStakeStep;
    handle_->setPositionX(x);
    if (amount != value_) {
        updateValue(amount);
        fireListener();
    }
}

bool NumberPickerHor::onTouchBegan(const stage::Touch& touch) {
    if (!enabled_ || !isShownOnScreen() || !containsTouch(touch)) return false;
    moveHolder(scale_->convertTouchToNodeSpace(touch).x);
    return true;
}

void NumberPickerHor::onTouchMoved(const stage::Touch& touch) {
    if (!enabled_) return;
    const float x = scale_->convertTouchToNodeSpace(touch).x;
    // Between 395 and 405 moveHolder gives the top amount, so a drag need not stop exactly at the
    // end. Outside these bounds the handle stays where the last accepted move left it.
    if (x >= kLowestHandleX && x <= kHighestMoveX) moveHolder(x);
}

}  // namespace poker
