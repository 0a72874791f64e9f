#pragma once
// The horizontal picker of the settings dialogs: a thin scale with a round handle and the
// vertical picker's value logic, without amount display, buttons or text entry. In linear
// mode (number of seats) the value follows the scale evenly; in curve mode (stakes) it
// follows the exponential curve and is rounded down to a multiple of 50.
//
// What a reader might not assume:
//   - setValue tells the listener, always (the dialogs write their labels from it), and
//     does not bound the value: a stored stake outside the range is shown as it is.
//   - Positions are on the scale (x from kLowestHandleX to kHighestHandleX), and touches
//     are read there, so the handle stays under the finger.
//   - The picker takes only touches inside its own rectangle, and only while it is enabled
//     and shown.
//   - In curve mode the rounding to multiples of 50 also applies to the ends, so a
//     minimum that is not such a multiple can be undercut.
//
// The listener is borrowed. Main thread only.

#include "widgets/NumberPicker.h"

namespace poker {

class NumberPickerHor : public NumberPicker {
public:
    static constexpr float kLowestHandleX = HORIZONTAL_PICKER_AXIS.lowest;
    static constexpr float kHighestHandleX = HORIZONTAL_PICKER_AXIS.highest;
    static constexpr float kHighestMoveX = 405.0f;  // drags beyond are ignored
    static constexpr unsigned long long kStakeStep = 50;

    static NumberPickerHor* create();
    bool init() override;

    void setMaxValue(unsigned long long v) override;
    void setValue(unsigned long long v) override;
    void moveHolder(float x) override;
    void updateValue(unsigned long long v) override;

    bool onTouchBegan(const stage::Touch& touch) override;
    void onTouchMoved(const stage::Touch& touch) override;

    stage::Sprite* getScale() const { return scale_; }
    float getRatioHigh() const { return valueScale_.axis().ratioHigh; }

    // The value follows the scale linearly instead of the curve.
    bool linear = false;

protected:
    NumberPickerHor() = default;

private:
    stage::Sprite* scale_ = nullptr;  // child of the picker; the handle is the scale's child
};

}  // namespace poker
