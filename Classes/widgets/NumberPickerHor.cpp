/*
 * Maps a horizontal drag to an amount and an amount back to a handle position, with PickerScale
 * doing the arithmetic. Touches are converted to the scale's coordinates and go through
 * moveHolder, which tells the listener only when the amount differs; setValue tells it each time.
 * The range should be set before the value, because setValue places the handle by the range then
 * in force.
 */
#include "widgets/NumberPickerHor.h"

#include "assets/AssetNames.h"
#include "stage/base/Ref.h"

namespace poker {

namespace {

struct HorLook {
    const char* scale = assets::SLIDER.thinScale;
    const char* handle = assets::SLIDER.thinHandle;
};
constexpr HorLook LOOK;

// The upper bound of the curve's middle ratio follows the maximum so that small ranges
// stay nearly linear (it starts at the axis's own bound).
struct RatioBounds {
    unsigned long long smallRange = 1000;
    float smallRangeHigh = 0.4f;
    unsigned long long mediumRange = 100000;
    float mediumRangeHigh = 0.2f;
    float largeRangeHigh = 0.05f;
};
constexpr RatioBounds RATIOS;

}  // namespace

NumberPickerHor* NumberPickerHor::create() {
    stage::Ref<NumberPickerHor> picker = stage::adopt(new NumberPickerHor());
    if (!picker->init()) return nullptr;
    return picker.autorelease();
}

bool NumberPickerHor::init() {
    // None of the vertical picker's parts: the plain node's build step only.
    if (!stage::Node::init()) return false;
    // Replaces the vertical axis the base class starts with. The new scale's range is 0 to 0, so a
    // range has to be set after init.
    valueScale_ = PickerScale(HORIZONTAL_PICKER_AXIS);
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
    NumberPicker::setMaxValue(v);
    // For 500 to 1000 the ratio 0.5 is capped at 0.4, so the middle of the curve gives about 500 +
    // 0.4 × 500 = 700. Above mediumRange the cap equals the axis's lower bound, 0.05, which fixes
    // the ratio whatever the minimum.
    if (v <= RATIOS.smallRange) {
        valueScale_.setRatioHigh(RATIOS.smallRangeHigh);
    } else if (v <= RATIOS.mediumRange) {
        valueScale_.setRatioHigh(RATIOS.mediumRangeHigh);
    } else {
        valueScale_.setRatioHigh(RATIOS.largeRangeHigh);
    }
    handle_->setPositionX(searchPosForHandler(value_));
}

void NumberPickerHor::setValue(unsigned long long v) {
    updateValue(v);
    handle_->setPositionX(linear ? valueScale_.linearPositionOf(v) : searchPosForHandler(v));
    fireListener();
}

void NumberPickerHor::updateValue(unsigned long long v) { value_ = v; }

void NumberPickerHor::moveHolder(float x) {
    const PickerScale::Stop stop = valueScale_.stopAt(x, linear ? PickerScale::Shape::LINEAR : PickerScale::Shape::CURVE);
    unsigned long long amount = stop.amount;
    // Stakes go in steps; the ends are rounded as well.
    if (!linear) amount -= amount % kStakeStep;
    handle_->setPositionX(stop.position);
    // Compared after rounding: a drag from 1210 to 1240 gives 1200 both times, so the handle moves
    // but the listener hears nothing.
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
    // Positions from 395 to 405 still select the maximum, which leaves the finger some slack at
    // that end.
    if (x >= kLowestHandleX && x <= kHighestMoveX) moveHolder(x);
}

}  // namespace poker
