#pragma once
// The bet amount picker: a vertical track with a handle, the amount shown above it, four
// shortcut buttons ("ALL IN", "POT", "3/4", "1/2") beside it, and a numeric text entry that
// opens when the amount is tapped. Amounts run from minValue to maxValue along an
// exponential curve, so small amounts get most of the track even for a huge stack. The
// table scene sets the range, the value and the pot, and reads `getValue()` when the
// player confirms.
//
// What a reader might not assume:
//   - Every amount the player chooses lies in [minValue, maxValue]: drags stop at the ends,
//     the shortcut buttons bound theirs (half the pot below the smallest raise gives the
//     smallest raise, a pot above the stack gives the stack), and so do typed amounts.
//     The owner's setValue is taken as given.
//   - The amounts are the chips the player adds. POT is a pot-sized raise: the call
//     (`callValue`) and then a raise by the pot after the call (`potValue` + `callValue`);
//     3/4 and 1/2 call and raise by that fraction of it. With nothing to call they are
//     fractions of the pot.
//   - stepBy (the owner's arrow keys and wheel) moves the amount by whole `stepValue`s,
//     not along the curve the drag follows.
//   - The listener hears of every drag that changes the amount, of every shortcut press
//     (also when the amount stays the same) and of every typed amount accepted; setValue
//     by the owner is silent.
//   - A typed amount is 1 to 20 ASCII digits. Above the maximum (2^64 - 1 and beyond
//     included) it selects the maximum, below the minimum the minimum; an empty entry
//     changes nothing, any other text is refused and changes nothing.
//   - The picker takes only touches inside its own rectangle (the track, for dragging),
//     and only while it is enabled and shown; disabled, it also hides its handle and
//     amount, but its shortcut buttons still answer.
//   - Amounts up to 2^64 - 1 go through the curve without overflow.
//
// The listener is borrowed and must outlive the picker's time on screen. Main thread only.

#include <cstdint>

#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"
#include "stage/scene/Node.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "widgets/EditBoxHelper.h"
#include "widgets/PickerScale.h"

namespace poker {

class NumberPickerListener;

class NumberPicker : public stage::Node, public stage::TouchHandler, public EditBoxHelper {
public:
    // Track positions of the handle (picker y): the lowest and highest place.
    static constexpr float kLowestHandleY = VERTICAL_PICKER_AXIS.lowest;
    static constexpr float kHighestHandleY = VERTICAL_PICKER_AXIS.highest;

    enum class Shortcut { ALL_IN, POT, THREE_QUARTERS, HALF };

    static NumberPicker* create();
    bool init() override;

    void setMinValue(unsigned long long v);
    virtual void setMaxValue(unsigned long long v);
    // Places the handle for `v` and shows it; the listener is not told.
    virtual void setValue(unsigned long long v);
    // Drags the handle to a track position and takes the amount there.
    virtual void moveHolder(float y);
    virtual void updateValue(unsigned long long v);
    void onEditTextChanged(const char* text) override;

    void setEnabled(bool enabled);
    // Whether the picker takes touches, apart from setEnabled and keeping its look: the
    // owner's switch while something covers it (a dialog opened over the picker's dialog).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void fireListener();

    // The curve at x in [0, 1] (PickerScale::curve): minValue at 0, maxValue at 1, and at
    // 0.5 the fraction m = minValue / maxValue of the range, m bounded into the ratio bounds.
    unsigned long long exp_func(float x) const { return valueScale_.curve(x); }
    // The lowest track position whose amount reaches `v`; the lowest position if none does.
    float searchPosForHandler(unsigned long long v) const { return valueScale_.positionOf(v); }
    const PickerScale& getValueScale() const { return valueScale_; }

    stage::ControlButton* createButton(float x, float y, const char* title);
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event);
    // What a shortcut gives for a pot, an amount to call and a range: bounded into [min, max].
    static unsigned long long shortcutAmount(Shortcut shortcut, unsigned long long pot, unsigned long long call,
                                             unsigned long long min, unsigned long long max);
    // Moves the amount by `steps` whole steps of `stepValue` (rounded to the nearest whole
    // number, and at least one for any move), bounded into the range; the handle follows
    // and the listener is told when the amount changes.
    void stepBy(float steps);

    bool onTouchBegan(const stage::Touch& touch) override;
    void onTouchMoved(const stage::Touch& touch) override;
    void onTouchEnded(const stage::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

    unsigned long long getMinValue() const { return valueScale_.minimum(); }
    unsigned long long getMaxValue() const { return valueScale_.maximum(); }
    unsigned long long getValue() const { return value_; }
    bool isEnabled() const { return enabled_; }
    bool isTouchRegistered() const { return touch_.isRegistered(); }

    // Parts, for the owner's layout and for tests (null in the horizontal picker where it has
    // no such part).
    stage::Sprite* getTrack() const { return track_; }
    stage::Sprite* getDisplay() const { return display_; }
    stage::Sprite* getHandle() const { return handle_; }
    stage::BitmapLabel* getValueLabel() const { return valueLabel_; }
    stage::ControlButton* getButton(Shortcut shortcut) const;

    // Written by the owner.
    NumberPickerListener* listener = nullptr;
    unsigned long long potValue = 0;   // the pot the shortcut buttons refer to
    unsigned long long callValue = 0;  // what the player must add to call, for the shortcuts
    unsigned long long stepValue = 1;  // one arrow key or wheel step (the big blind at the table)

protected:
    NumberPicker() = default;

    PickerScale valueScale_{VERTICAL_PICKER_AXIS};  // the range and the curve
    unsigned long long value_ = 0;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    stage::Sprite* handle_ = nullptr;  // the parts are children, held by their parents

private:
    stage::Sprite* track_ = nullptr;
    stage::Sprite* display_ = nullptr;
    stage::Sprite* buttonPanel_ = nullptr;
    stage::BitmapLabel* valueLabel_ = nullptr;
    stage::ControlButton* buttons_[4] = {};  // by Shortcut
    stage::TouchRegistration touch_{this, 0, /*swallows=*/true};
};

}  // namespace poker
