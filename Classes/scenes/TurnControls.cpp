/*
 * Turns taps, keys and picker changes into the human's moves. open() stores the turn's offered
 * actions and numbers and enables what the plan allows; press() and onKey() then lead to send(),
 * which checks that state before calling the session. The raise button's tag is shared state: it
 * selects the caption, whether a press opens the picker, and which action a confirmed amount
 * becomes. layOut() must succeed first, because the other methods use the buttons unchecked.
 */
#include "scenes/TurnControls.h"

#include <algorithm>
#include <string>

#include "common/ZQBaseDialog.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableButtons.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/text/BitmapLabel.h"
#include "table/ActionButtons.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"

namespace layout = table_layout;

namespace poker {

bool TurnControls::layOut() {
    picker_ = NumberPicker::create();
    if (!picker_) return false;
    picker_->setAnchorPoint(stage::Vec2(1, 0));
    // Starts exactly one picker height below the screen edge, the same resting place disable()
    // slides it back to.
    picker_->setPosition(1030, -picker_->getContentSize().height);
    picker_->listener = &table_;
    table_.addChild(picker_);

    const layout::ActionButtonLook* looks[] = {&layout::CALL_BUTTON, &layout::CHECK_BUTTON, &layout::FOLD_BUTTON,
                                               &layout::RAISE_BUTTON};
    stage::ControlButton** buttons[] = {&call_, &check_, &fold_, &raise_};
    const char* keys[] = {"C", "C", "F", "R"};
    // One index runs through looks, buttons and keys, so the three arrays must keep the same
    // order. Check and call share the C key.
    for (int i = 0; i < 4; ++i) {
        const layout::ActionButtonLook& look = *looks[i];
        stage::ControlButton* button = table_buttons::create(
            look.at.x, look.at.y, look.image, look.title, layout::ACTION_FONT,
            [this](stage::Node* sender, stage::ControlEvent event) { table_.onButtonClicked(sender, event); });
        if (!button) return false;
        table_buttons::dressAsAction(button, look.anchor, look.title, look.pressedImage);
        table_.addChild(button);
        table_buttons::addKeyHint(button, keys[i]);
        *buttons[i] = button;
    }
    // Gives the tag a starting value, since disable() reads it to choose the raise caption.
    raise_->setTag(RAISE_TAG_RAISE);
    if (stage::ControlButton* allIn = picker_->getButton(NumberPicker::Shortcut::ALL_IN)) {
        table_buttons::addKeyHint(allIn, "A");
    }
    return true;
}

// The picker counts as closed at once, because isPickerOpen() reads its enabled flag and not its
// position; the slide is only visual. The options button is switched back on here because
// openPicker() turns it off.
void TurnControls::disable() {
    for (stage::ControlButton* button : {call_, check_, fold_, raise_}) button->setEnabled(false);
    picker_->setEnabled(false);
    picker_->stopAllActions();
    picker_->runAction(stage::MoveTo::create(
        layout::PICKER_SLIDE, stage::Vec2(picker_->getPositionX(), -picker_->getContentSize().height)));
    table_.getOptionsButton()->setEnabled(true);
    table_buttons::setCaption(call_, layout::CALL_CAPTION, layout::CAPTION_SCALE);
    const char* raiseCaption = raiseCaptionFor(raise_->getTag());
    if (*raiseCaption) table_buttons::setCaption(raise_, raiseCaption, layout::CAPTION_SCALE);
}

void TurnControls::open(const HumanTurn& turn) {
    // Starts from a clean state, so a picker or amount caption left from the previous turn cannot
    // carry over. It comes before the hasLeft() check, so the controls go off even when no turn
    // opens.
    disable();
    raiseTagSwitch_.clear();
    if (table_.hasLeft()) return;
    offered_ = turn.actions;
    numbers_ = turn.numbers;
    open_ = true;
    // Scripts that drive the window wait for this line before they touch the buttons.
    std::string offered;
    for (Action action : turn.actions) {
        // The range test keeps the index into ACTION_WORDS within the named actions.
        if (action >= FOLD && action <= ALL_IN) offered += std::string(" ") + layout::ACTION_WORDS[action];
    }
    stage::log("your turn:%s", offered.c_str());

    const ActionButtonsPlan& plan = turn.plan;
    fold_->setEnabled(plan.fold);
    check_->setEnabled(plan.check);
    call_->setEnabled(plan.call);
    raise_->setEnabled(plan.raise);
    if (plan.raise) {
        raise_->setTag(plan.raiseTag);
        table_buttons::setCaption(raise_, plan.raiseCaption.c_str(), layout::CAPTION_SCALE);
    }
    if (plan.pickerUsed) {
        picker_->setMinValue(plan.pickerMin);
        picker_->setMaxValue(plan.pickerMax);
        picker_->setValue(plan.pickerValue);
        picker_->potValue = plan.potValue;
        picker_->callValue = plan.callValue;
        picker_->stepValue = turn.numbers.possibleMinBid;
    }
    if (plan.call) table_buttons::setCaption(call_, plan.callCaption.c_str(), layout::CALL_AMOUNT_SCALE);

    if (PlayerGui* widget = table_.getSeat(TableSession::kHumanSeat)) {
        widget->timerListener = &table_;
        if (widget->timerEnabled) widget->startTimer();
    }
}

// Emptying the offered list along with the flag makes send() refuse later moves. The buttons keep
// their look until disable() is called.
void TurnControls::close() {
    open_ = false;
    offered_.clear();
    if (PlayerGui* human = table_.getSeat(TableSession::kHumanSeat)) human->stopTimer();
}

// True means the sender was one of the four buttons, even if the move was then refused.
bool TurnControls::press(stage::Node* sender) {
    if (sender == call_) {
        send(CALL, numbers_.maxBid);
    } else if (sender == check_) {
        if (isOffered(CHECK)) SFX::playClick();
        send(CHECK, 0);
    } else if (sender == fold_) {
        send(FOLD, 0);
    } else if (sender == raise_) {
        // The open picker is tested first, so a second press confirms. With the picker closed, an
        // all-in tag sends the whole stack without opening it.
        if (isPickerOpen()) {
            confirmPicker();
        } else if (raise_->getTag() == RAISE_TAG_ALL_IN) {
            goAllIn();
        } else if (open_ && raise_->isEnabled()) {
            openPicker();
        }
    } else {
        return false;
    }
    return true;
}

bool TurnControls::isPickerOpen() const { return picker_ && picker_->isEnabled(); }

void TurnControls::openPicker() {
    // The raise button goes one z-order above the picker, so it stays on top to confirm the
    // amount.
    table_.reorderChild(picker_, static_cast<int>(table_.getChildrenCount()) - 1);
    table_.reorderChild(raise_, static_cast<int>(table_.getChildrenCount()));
    picker_->setEnabled(true);
    picker_->stopAllActions();
    picker_->runAction(stage::MoveTo::create(layout::PICKER_SLIDE, stage::Vec2(picker_->getPositionX(), 0)));
    table_.getOptionsButton()->setEnabled(false);
    table_buttons::setCaption(raise_, layout::CONFIRM_CAPTION, layout::CONFIRM_SCALE);
}

void TurnControls::confirmPicker() {
    // The picker holds chips added to what the human has already bid this round: a picker value of
    // 150 on a bid of 50 sends a total of 200.
    const unsigned long long amount = picker_->getValue() + numbers_.humanBid;
    switch (raise_->getTag()) {
        case RAISE_TAG_BET: send(BET, amount); break;
        case RAISE_TAG_RAISE: send(RAISE, amount); break;
        case RAISE_TAG_ALL_IN: goAllIn(); break;
        default: break;
    }
}

// The whole stack, whatever the picker shows: an all-in that left chips behind would not be one.
void TurnControls::goAllIn() { send(ALL_IN, numbers_.cash + numbers_.humanBid); }

void TurnControls::movePicker(float steps) {
    if (isPickerOpen()) picker_->stepBy(steps);
}

// All-in is judged by whether a bet or raise was offered, since it is a raise of the full stack.
bool TurnControls::isOffered(Action action) const {
    auto offered = [this](Action a) { return std::find(offered_.begin(), offered_.end(), a) != offered_.end(); };
    if (action == ALL_IN) return offered(BET) || offered(RAISE);
    return offered(action);
}

// The amount reaches the session only for a bet or raise; for the other actions it serves the log
// line alone. The result is the session's own answer once the gate is passed.
bool TurnControls::send(Action action, unsigned long long amount) {
    TableSession* session = table_.getSession();
    if (table_.hasLeft() || !session || !open_ || !isOffered(action)) return false;
    stage::log("you: %s %llu", layout::ACTION_WORDS[action], amount);
    switch (action) {
        case FOLD: return session->fold();
        case CHECK: return session->check();
        case CALL: return session->call();
        case BET:
        case RAISE: return session->raiseTo(amount);
        case ALL_IN: return session->allIn();
    }
    return false;
}

// The flag is recorded even without a seat widget. Releasing the hold while the table is paused
// leaves the clock stopped, for the table's resume to restart.
void TurnControls::holdTimer(bool hold) {
    if (hold == timerHeld_) return;
    timerHeld_ = hold;
    PlayerGui* human = table_.getSeat(TableSession::kHumanSeat);
    if (!human) return;
    if (hold) {
        human->pause();
    } else if (!table_.isTablePaused()) {
        human->resume();
    }
}

// Retagging as the value moves, with the picker's maximum as reference, is what lets
// confirmPicker() send the right kind of action.
void TurnControls::onPickerValue(NumberPicker* sender, unsigned long long value) {
    if (sender != picker_) return;
    raise_->setTag(raiseTagSwitch_.onPickerValue(value, picker_->getMaxValue(), raise_->getTag()));
}

void TurnControls::logTimeOut() const {
    if (open_) stage::log("you: %s %llu", layout::ACTION_WORDS[isOffered(CHECK) ? CHECK : FOLD], 0ULL);
}

bool TurnControls::onKey(stage::Key key) {
    // A key presses a button only where a touch could.
    auto press = [this](stage::ControlButton* button) {
        if (!button->isEnabled() || !button->isTouchEnabled() || !button->isShownOnScreen()) return false;
        table_.onButtonClicked(button, stage::ControlEvent::TouchUpInside);
        return true;
    };
    // Letters are not enumerators of stage::Key, so they are compared, not switched on.
    if (key == layout::FOLD_KEY) return press(fold_);
    // A check button that cannot be pressed returns false, so the same key falls through to call.
    if (key == layout::CHECK_OR_CALL_KEY) return press(check_) || press(call_);
    if (key == layout::RAISE_KEY) return press(raise_);
    // Enter only confirms; with the picker closed it does nothing, so it cannot open one.
    if (key == stage::Key::Enter) return isPickerOpen() && press(raise_);
    if (key == layout::ALL_IN_KEY) {
        if (!raise_->isEnabled()) return false;
        goAllIn();
        return true;
    }
    if (key == stage::Key::Up || key == stage::Key::Down) {
        if (!isPickerOpen()) return false;
        movePicker(key == stage::Key::Up ? 1.0f : -1.0f);
        return true;
    }
    return false;
}

bool TurnControls::onWheel(float steps) {
    if (!isPickerOpen()) return false;
    movePicker(steps);
    return true;
}

}  // namespace poker
