/*
 * Lets the player choose an amount by dragging a handle, pressing a shortcut button, stepping or
 * typing. Each way finds an amount within the limits of valueScale_ and then sets the value, the
 * label and the handle; the listener hears of it afterwards. setValue, setMinValue and setMaxValue
 * are for the owner and stay silent. A drag goes from a height to an amount through the scale's
 * stops, while setValue goes the other way, from an amount to a height. The owner supplies the
 * limits, and the pot and call amounts that the shortcuts are computed from.
 */
#include "widgets/NumberPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "assets/AssetNames.h"
#include "profile/NumberFormat.h"
#include "sound/SFX.h"
#include "stage/base/Ref.h"
#include "stage/scene/NineSlice.h"
#include "widgets/NumberPickerListener.h"

namespace poker {

namespace {

struct PickerLook {
    const char* track = assets::SLIDER.track;
    const char* display = assets::SLIDER.display;
    const char* handle = assets::SLIDER.handle;
    const char* buttonPanel = assets::SLIDER.buttonPanel;
    const char* button = assets::SLIDER.button;
    const char* font = assets::FONTS.arial20blue.file;
};
constexpr PickerLook LOOK;

// The layout around the track (Lw, Lh: track size; Bw: button panel width; Dh: display
// height): the picker is W = Lw + Bw wide and H = Lh + Dh / 2 - heightTrim high.
struct PickerLayout {
    float heightTrim = 10.0f;
    float panelInset = 5.0f;     // the button panel reaches under the track's left edge
    float panelRaise = 30.0f;    // the panel's centre lies this much above the picker's
    float displayDrop = 10.0f;   // the display's top lies this much below the picker's
    float handleInset = 3.0f;    // the handle's centre lies right of the track's centre
    float displayPadding = 6.0f; // long amounts shrink to keep this much room each side
};
constexpr PickerLayout LAYOUT;

struct ShortcutButton {
    NumberPicker::Shortcut shortcut;
    const char* caption;
    float y;  // in the button panel
};
// init builds the buttons from this table and onButtonClicked searches it to recognise the sender,
// so a new shortcut needs a row here as well as a case in shortcutAmount.
constexpr ShortcutButton SHORTCUTS[] = {
    {NumberPicker::Shortcut::ALL_IN, "ALL IN", 416.0f},
    {NumberPicker::Shortcut::POT, "POT", 299.0f},
    {NumberPicker::Shortcut::THREE_QUARTERS, "3/4", 182.0f},
    {NumberPicker::Shortcut::HALF, "1/2", 65.0f},
};

enum class Typed { Empty, Refused, Amount };
struct TypedAmount {
    Typed kind;
    unsigned long long amount = 0;  // saturated at 2^64 - 1
};

// 1 to 20 ASCII digits; larger numbers than 64 bits hold saturate.
TypedAmount readTypedAmount(const char* text) {
    if (!text || !*text) return {Typed::Empty};
    const std::size_t length = std::strlen(text);
    // Twenty digits can still exceed 64 bits, so the length check alone does not prevent overflow;
    // the loop handles the rest.
    if (length > static_cast<std::size_t>(EditBoxHelper::kMaxDigits)) return {Typed::Refused};
    unsigned long long amount = 0;
    constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return {Typed::Refused};
        const unsigned digit = static_cast<unsigned>(c - '0');
        // The test is made before multiplying, because the product could wrap. After
        // 1844674407370955161 a digit 5 gives exactly 2^64 - 1, while a digit 6 saturates. Once
        // saturated, the amount stays so for any further digit.
        amount = amount > (kMax - digit) / 10 ? kMax : amount * 10 + digit;
    }
    return {Typed::Amount, amount};
}

}  // namespace

NumberPicker* NumberPicker::create() {
    stage::Ref<NumberPicker> picker = stage::adopt(new NumberPicker());
    if (!picker->init()) return nullptr;
    return picker.autorelease();
}

bool NumberPicker::init() {
    if (!Node::init()) return false;
    track_ = stage::Sprite::create(LOOK.track);
    display_ = stage::Sprite::create(LOOK.display);
    handle_ = stage::Sprite::create(LOOK.handle);
    buttonPanel_ = stage::Sprite::create(LOOK.buttonPanel);
    valueLabel_ = stage::BitmapLabel::create("", LOOK.font);
    // All the parts are required, which lets the touch code use display_, track_ and handle_
    // without checks after a successful init.
    if (!track_ || !display_ || !handle_ || !buttonPanel_ || !valueLabel_) return false;

    const stage::Size line = track_->getContentSize();
    const stage::Size panel = buttonPanel_->getContentSize();
    const stage::Size display = display_->getContentSize();
    const float w = line.width + panel.width;
    const float h = line.height + display.height * 0.5f - LAYOUT.heightTrim;
    setContentSize(stage::Size(w, h));

    // With its right edge as anchor, the panel ends 5 units past the track's left edge. It is
    // added before the track, so the track is drawn over the overlap.
    buttonPanel_->setAnchorPoint(stage::Vec2(1.0f, 0.5f));
    buttonPanel_->setPosition(w - line.width + LAYOUT.panelInset, LAYOUT.panelRaise + h * 0.5f);
    addChild(buttonPanel_);
    for (const ShortcutButton& s : SHORTCUTS) {
        stage::ControlButton* button = createButton(panel.width * 0.5f, s.y, s.caption);
        if (!button) return false;
        buttonPanel_->addChild(button);
        buttons_[static_cast<int>(s.shortcut)] = button;
    }

    // The track's bottom lies at the picker's y = 0, so a height means the same in both coordinate
    // systems. moveHolder depends on this: it takes a touch height in the picker's space and
    // positions the handle in the track's.
    track_->setAnchorPoint(stage::Vec2(1.0f, 0.0f));
    track_->setPosition(w, 0.0f);
    addChild(track_);

    display_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    display_->setPosition(w - line.width * 0.5f, h - display.height * 0.5f - LAYOUT.displayDrop);
    addChild(display_);

    handle_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    handle_->setPosition(LAYOUT.handleInset + line.width * 0.5f, kLowestHandleY);
    track_->addChild(handle_);

    valueLabel_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    valueLabel_->setPosition(display.width * 0.5f, display.height * 0.5f);
    display_->addChild(valueLabel_);
    return true;
}

stage::ControlButton* NumberPicker::createButton(float x, float y, const char* title) {
    stage::BitmapLabel* label = stage::BitmapLabel::create(title, LOOK.font);
    stage::NineSlice* background = stage::NineSlice::create(LOOK.button);
    if (!label || !background) return nullptr;
    stage::ControlButton* button = stage::ControlButton::create(label, background);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setPreferredSize(background->getOriginalSize());
    // The handler captures the picker itself; the button sits below it in the node tree.
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });
    return button;
}

// The shortcut's numeric value is the index into buttons_, the same one that init stores under.
stage::ControlButton* NumberPicker::getButton(Shortcut shortcut) const {
    return buttons_[static_cast<int>(shortcut)];
}

void NumberPicker::setMinValue(unsigned long long v) {
    // The scale learns the new limit first, so that setValue recognises the amount as an end of
    // the range and puts the handle exactly there.
    valueScale_.setMinimum(v);
    if (value_ < v) setValue(v);
}

void NumberPicker::setMaxValue(unsigned long long v) {
    valueScale_.setMaximum(v);
    if (v < value_) setValue(v);
}

// Stores the amount as given, without bounding it, so callers bring it into range first. At the
// limits the handle goes to the exact end of its travel instead of the computed position. The
// maximum is tested first: when both limits are equal, the handle stands at the top.
void NumberPicker::setValue(unsigned long long v) {
    float y = searchPosForHandler(v);
    if (v == valueScale_.maximum()) {
        y = kHighestHandleY;
    } else if (v == valueScale_.minimum()) {
        y = kLowestHandleY;
    }
    if (handle_) handle_->setPositionY(y);
    updateValue(v);
}

// Changes the stored amount and its label only; the handle is left to the caller, since moveHolder
// has already placed it.
void NumberPicker::updateValue(unsigned long long v) {
    value_ = v;
    if (!valueLabel_) return;
    valueLabel_->setString(formatBigNumber(v));
    // Amounts in the billions are wider than the display: shrink them to fit.
    const float room = display_->getContentSize().width - 2.0f * LAYOUT.displayPadding;
    const float width = valueLabel_->getContentSize().width;
    // On a display 120 wide the room is 108, so a label 135 wide is scaled by 0.8; shorter amounts
    // return to full size.
    valueLabel_->setScale(width > room ? room / width : 1.0f);
}

void NumberPicker::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (handle_) handle_->setVisible(enabled);
    if (valueLabel_) valueLabel_->setVisible(enabled);
    // Touch needs both flags, and each setter combines its own with the one remembered by the
    // other. The order of the calls therefore does not matter: enabling the picker does not bring
    // back touch that was switched off separately.
    touch_.setEnabled(enabled && touchEnabled_);
}

void NumberPicker::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    touch_.setEnabled(enabled_ && enabled);
}

void NumberPicker::fireListener() {
    if (listener) listener->onNumberPickerValueChanged(this, value_);
}

void NumberPicker::moveHolder(float y) {
    const PickerScale::Stop stop = valueScale_.stopAt(y);
    // The handle snaps to the stop, not to the finger. Moves that stay on the same stop change no
    // amount and do not call the listener.
    if (handle_) handle_->setPositionY(stop.position);
    if (stop.amount != value_) {
        updateValue(stop.amount);
        fireListener();
    }
}

namespace {

constexpr unsigned long long kMaxChips = std::numeric_limits<unsigned long long>::max();
constexpr double kTwoTo64 = 18446744073709551616.0;

unsigned long long plusSaturated(unsigned long long a, unsigned long long b) {
    // Comparing with the room left above b avoids computing a sum that could wrap.
    return a > kMaxChips - b ? kMaxChips : a + b;
}

// Three quarters rounded down, exact for every 64-bit amount.
unsigned long long threeQuarters(unsigned long long x) { return x - (x / 4 + (x % 4 != 0 ? 1 : 0)); }

}  // namespace

unsigned long long NumberPicker::shortcutAmount(Shortcut shortcut, unsigned long long pot, unsigned long long call,
                                                unsigned long long min, unsigned long long max) {
    // The raise is counted on the pot as it stands after the call.
    const unsigned long long potAfterCall = plusSaturated(pot, call);
    // With a pot of 100 and a call of 20 the pot after the call is 120, so POT gives 20 + 120 =
    // 140, THREE_QUARTERS 20 + 90 = 110 and HALF 20 + 60 = 80, before the limits apply.
    unsigned long long amount = min;
    switch (shortcut) {
        case Shortcut::ALL_IN:
            amount = max;
            break;
        case Shortcut::POT:
            amount = plusSaturated(call, potAfterCall);
            break;
        case Shortcut::HALF:
            amount = plusSaturated(call, potAfterCall >> 1);
            break;
        case Shortcut::THREE_QUARTERS:
            // threeQuarters takes away a quarter rounded up, because multiplying by three first
            // could overflow: 7 becomes 7 - 2 = 5.
            amount = plusSaturated(call, threeQuarters(potAfterCall));
            break;
    }
    // std::clamp requires its lower bound not to exceed the upper one. When the maximum is below
    // the minimum, both bounds become the minimum and that is the result.
    return std::clamp(amount, min, std::max(min, max));
}

// The sign gives the direction and the rounded size the number of steps, at least one: with a
// stepValue of 50, -2.6 goes down by 150 and 0.3 goes up by 50. A stepValue of 0 counts as 1.
void NumberPicker::stepBy(float steps) {
    if (!(steps != 0.0f)) return;  // no move, or not a number
    const float rounded = std::round(steps);
    const double whole = rounded != 0.0f ? std::fabs(static_cast<double>(rounded)) : 1.0;
    const unsigned long long step = std::max(1ULL, stepValue);
    const double chips = whole * static_cast<double>(step);
    // Converting a double of 2^64 or more to a 64-bit integer is undefined, so such sizes,
    // infinity included, are replaced by the largest amount first.
    const unsigned long long delta = chips >= kTwoTo64 ? kMaxChips : static_cast<unsigned long long>(chips);
    const unsigned long long bottom = valueScale_.minimum();
    const unsigned long long top = std::max(bottom, valueScale_.maximum());
    // The stored value may lie outside the limits, since setValue does not bound it; the
    // differences below would wrap if it did.
    const unsigned long long from = std::clamp(value_, bottom, top);
    unsigned long long amount;
    if (steps > 0.0f) {
        // Comparing the distance to the limit with the step keeps the sum from overflowing and,
        // downwards, the difference from passing below zero.
        amount = top - from <= delta ? top : from + delta;
    } else {
        amount = from - bottom <= delta ? bottom : from - delta;
    }
    if (amount == value_) return;
    stage::Ref<NumberPicker> self(this);  // the listener may take the picker off screen
    setValue(amount);
    fireListener();
}

void NumberPicker::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    SFX::playClick();
    // A sender that matches no shortcut leaves this empty, and the minimum is chosen.
    std::optional<Shortcut> pressed;
    for (const ShortcutButton& s : SHORTCUTS) {
        if (sender == getButton(s.shortcut)) pressed = s.shortcut;
    }
    const unsigned long long amount =
        pressed ? shortcutAmount(*pressed, potValue, callValue, valueScale_.minimum(), valueScale_.maximum())
                : valueScale_.minimum();
    stage::Ref<NumberPicker> self(this);  // the listener may take the picker off screen
    setValue(amount);
    // The listener is told even when the amount is the same as before, unlike after a drag or a
    // step, so pressing a button twice reports twice.
    if (listener) listener->onNumberPickerValueChanged(this, amount);
}

void NumberPicker::onEditTextChanged(const char* text) {
    const TypedAmount typed = readTypedAmount(text);
    // Empty text or text with anything but digits leaves the value alone and tells the listener
    // nothing.
    if (typed.kind != Typed::Amount) return;
    const unsigned long long amount = valueScale_.bound(typed.amount);
    stage::Ref<NumberPicker> self(this);
    setValue(amount);
    fireListener();
}

bool NumberPicker::onTouchBegan(const stage::Touch& touch) {
    if (!enabled_ || !isShownOnScreen()) return false;
    // The display is tested before the track, so a touch where they overlap opens the text entry.
    // Returning false leaves that touch unclaimed, and no drag follows from it.
    if (containsTouch(touch, display_->getBoundingBox())) {
        char text[32];
        // The entry starts from the rounded amount, which need not equal value_. The buffer has
        // room for the 20 digits of the largest amount.
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(roundBigNumber(value_)));
        showEditDialog(text);
        return false;
    }
    if (!containsTouch(touch, track_->getBoundingBox())) return false;
    const float y = convertTouchToNodeSpace(touch).y;
    const float h = getContentSize().height;
    // A touch may start up to half a handle below the lowest position, so the handle can be
    // gripped by its lower half when it stands there. A touch exactly at the top edge is claimed
    // but moves nothing yet.
    if (y < kLowestHandleY - handle_->getContentSize().height * 0.5f || y > h) return false;
    if (y < h) moveHolder(y);
    return true;
}

void NumberPicker::onTouchMoved(const stage::Touch& touch) {
    if (!enabled_) return;
    const stage::Vec2 p = convertTouchToNodeSpace(touch);
    // Sliding off the side pauses the drag without ending it: the handle follows again once the
    // finger is back within the picker's width.
    if (p.x >= 0.0f && p.x <= getContentSize().width) moveHolder(p.y);
}

// Nothing remains to be done on release, because each change was already reported during the drag.
void NumberPicker::onTouchEnded(const stage::Touch&) {}

void NumberPicker::onEnter() {
    stage::Node::onEnter();
    touch_.attach();
}

void NumberPicker::onExit() {
    touch_.detach();
    stage::Node::onExit();
}

}  // namespace poker
