// The table's controls: the buttons and their captions, the bet picker, the turn timer,
// the keys of desktop play, and the one gate through which the human's moves reach the
// session.

#include <algorithm>

#include "sound/SFX.h"
#include "common/ZQBaseDialog.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableButtons.h"
#include "scenes/TableSettingsDialog.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"
#include "table/ActionButtons.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"

namespace layout = table_layout;

namespace {

}  // namespace

// Each click ends up in onButtonClicked, which tells the buttons apart by comparing the sender
// pointer. The handler captures this scene, so a button made here must not outlive it. Adding the
// button to the scene is left to the caller.
stage::ControlButton* GameScene::createButton(float x, float y, const char* image, const char* title, const char* font) {
    return table_buttons::create(x, y, image, title, font,
                                 [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });
}

// Returns null before anything is dressed or added when the button cannot be made, so callers have
// to check the result.
stage::ControlButton* GameScene::createControlButton(float x, float y, stage::Vec2 anchor, const char* title,
                                                     const char* image, const char* pressedImage) {
    stage::ControlButton* button = createButton(x, y, image, title, layout::ACTION_FONT);
    if (!button) return nullptr;
    table_buttons::dressAsAction(button, anchor, title, pressedImage);
    addChild(button);
    return button;
}

void GameScene::setButtonLabel(stage::ControlButton* button, const char* text, float scale) {
    table_buttons::setCaption(button, text, scale);
}

void GameScene::addKeyHint(stage::ControlButton* button, const char* key) { table_buttons::addKeyHint(button, key); }

stage::BitmapLabel* GameScene::getKeyHint(const stage::ControlButton* button) const {
    return table_buttons::keyHint(button);
}

// Undoes openPicker as well as switching the actions off: the picker slides below the screen edge
// by its own height (a picker 300 high ends at y = -300), the options button works again and the
// captions go back.
void GameScene::disableButtons() {
    for (stage::ControlButton* button : {callButton, checkButton, foldButton, raiseButton}) button->setEnabled(false);
    picker->setEnabled(false);
    // A slide still running from openPicker would go on pulling the picker towards y = 0 against
    // this one.
    picker->stopAllActions();
    picker->runAction(stage::MoveTo::create(
        layout::PICKER_SLIDE, stage::Vec2(picker->getPositionX(), -picker->getContentSize().height)));
    optionsButton->setEnabled(true);
    setButtonLabel(callButton, layout::CALL_CAPTION, layout::CAPTION_SCALE);
    // openPicker replaced the raise caption with the confirm one, so the old text is worked out
    // again from the button's tag. An empty result leaves the caption alone.
    const char* raiseCaption = poker::raiseCaptionFor(raiseButton->getTag());
    if (*raiseCaption) setButtonLabel(raiseButton, raiseCaption, layout::CAPTION_SCALE);
}

// The picker's enabled flag is the only record of its being open. It flips at once, while the
// slide still runs, so keys and clicks follow the new state without waiting for the animation.
bool GameScene::isPickerOpen() const { return picker && picker->isEnabled(); }

void GameScene::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    if (left || !session) return;  // left or thrown away
    if (sender == backButton) {
        SFX::playClick();
        keyBackClicked();
    } else if (sender == optionsButton) {
        SFX::playClick();
        openSettingsDialog();
    } else if (sender == callButton) {
        // The amount serves only the log line here, since the session's call() takes none.
        sendHumanAction(poker::CALL, turnNumbers.maxBid);
    } else if (sender == checkButton) {
        // sendHumanAction makes the same test, but the click sound has to be held back too when a
        // late press does nothing.
        if (isOffered(poker::CHECK)) SFX::playClick();
        sendHumanAction(poker::CHECK, 0);
    } else if (sender == foldButton) {
        sendHumanAction(poker::FOLD, 0);
    } else if (sender == raiseButton) {
        // The raise button has three meanings, tried in this order: confirm an open picker, go
        // all-in when its tag says so, otherwise open the picker.
        if (isPickerOpen()) {
            confirmPicker();
        } else if (raiseButton->getTag() == poker::RAISE_TAG_ALL_IN) {
            goAllIn();
        } else if (humanTurnOpen && raiseButton->isEnabled()) {
            openPicker();
        }
    }
}

void GameScene::openSettingsDialog() {
    handsPlayedAtSettings = Settings::statsHandsPlayed();
    pause();
    // The table waits only for a dialog that is really there.
    if (!openTableSettingsDialog(this, this)) resume();
}

void GameScene::openPicker() {
    // The picker goes above the other children and the raise button above the picker, so that it
    // can still be pressed to confirm. With 20 children they get orders 19 and 20.
    reorderChild(picker, static_cast<int>(getChildrenCount()) - 1);
    reorderChild(raiseButton, static_cast<int>(getChildrenCount()));
    picker->setEnabled(true);
    picker->stopAllActions();
    picker->runAction(stage::MoveTo::create(layout::PICKER_SLIDE, stage::Vec2(picker->getPositionX(), 0)));
    // Keeps the settings dialog from being opened over the picker; disableButtons lifts this
    // again.
    optionsButton->setEnabled(false);
    setButtonLabel(raiseButton, layout::CONFIRM_CAPTION, layout::CONFIRM_SCALE);
}

void GameScene::confirmPicker() {
    // The picker counts the chips to add, while raiseTo wants the total including what is already
    // bid: with 50 bid and 200 picked, the session is asked for 250.
    const unsigned long long amount = picker->getValue() + turnNumbers.humanBid;
    switch (raiseButton->getTag()) {
        case poker::RAISE_TAG_BET: sendHumanAction(poker::BET, amount); break;
        case poker::RAISE_TAG_RAISE: sendHumanAction(poker::RAISE, amount); break;
        case poker::RAISE_TAG_ALL_IN: goAllIn(); break;
        default: break;
    }
}

// The whole stack, whatever the picker shows: an all-in that left chips behind would not be one.
void GameScene::goAllIn() { sendHumanAction(poker::ALL_IN, turnNumbers.cash + turnNumbers.humanBid); }

void GameScene::movePicker(float steps) {
    if (isPickerOpen()) picker->stepBy(steps);
}

// An all-in counts as offered whenever a bet or a raise is. With only fold and call on offer it is
// refused; with check and bet it passes.
bool GameScene::isOffered(poker::Action action) const {
    auto offered = [this](poker::Action a) {
        return std::find(offeredActions.begin(), offeredActions.end(), a) != offeredActions.end();
    };
    if (action == poker::ALL_IN) return offered(poker::BET) || offered(poker::RAISE);
    return offered(action);
}

// Every button, key and picker confirmation goes through this gate, which refuses once the turn is
// closed or when the action was not offered. Only a bet or a raise uses the amount; for the others
// it is just logged. The result is the session's own answer.
bool GameScene::sendHumanAction(poker::Action action, unsigned long long amount) {
    if (left || !session || !humanTurnOpen || !isOffered(action)) return false;
    stage::log("you: %s %llu", layout::ACTION_WORDS[action], amount);
    switch (action) {
        case poker::FOLD: return session->fold();
        case poker::CHECK: return session->check();
        case poker::CALL: return session->call();
        case poker::BET:
        case poker::RAISE: return session->raiseTo(amount);
        case poker::ALL_IN: return session->allIn();
    }
    return false;
}

// Dropping the flag and the offers makes sendHumanAction refuse whatever comes later, and stopping
// seat 0's timer keeps the human's clock from running past the turn.
void GameScene::closeHumanTurn() {
    humanTurnOpen = false;
    offeredActions.clear();
    if (seats[0]) seats[0]->stopTimer();
}

void GameScene::holdHumanTimer(bool hold) {
    if (hold == humanTimerHeld) return;
    humanTimerHeld = hold;
    poker::PlayerGui* human = seats[0];
    if (!human) return;
    if (hold) {
        human->pause();
    } else if (!tablePaused) {
        // While the table is paused, releasing the hold must not start this one widget early. It
        // stays stopped until the whole table resumes.
        human->resume();
    }
}

void GameScene::onNumberPickerValueChanged(poker::NumberPicker* sender, unsigned long long value) {
    if (sender != picker) return;
    // The tag can change with each picker step, for instance on reaching the maximum, and
    // confirmPicker reads it to choose between bet, raise and all-in.
    raiseButton->setTag(raiseTagSwitch.onPickerValue(value, picker->getMaxValue(), raiseButton->getTag()));
}

void GameScene::onTimerDone() {
    if (left || !session) return;
    // The human's clock checks when it may, else folds; a computer seat's folds its answer.
    if (humanTurnOpen) stage::log("you: %s %llu", layout::ACTION_WORDS[isOffered(poker::CHECK) ? poker::CHECK : poker::FOLD], 0ULL);
    // The session makes the timed-out move itself, so it does not pass through sendHumanAction;
    // the log line above only states which move is due.
    session->timerRanOut();
}

bool GameScene::onKeyPressed(stage::Key key) {
    if (left || !isTouchEnabled() || zq::ZQBaseDialog::hasDialogOn(this)) return false;
    // A key presses a button only where a touch could.
    auto press = [this](stage::ControlButton* button) {
        if (!button->isEnabled() || !button->isTouchEnabled() || !button->isShownOnScreen()) return false;
        onButtonClicked(button, stage::ControlEvent::TouchUpInside);
        return true;
    };
    // Letters are not enumerators of stage::Key, so they are compared, not switched on.
    if (key == layout::FOLD_KEY) return press(foldButton);
    // Check is tried first and call only if check could not be pressed, so one key never does
    // both.
    if (key == layout::CHECK_OR_CALL_KEY) return press(checkButton) || press(callButton);
    // Goes through onButtonClicked like a tap: the first press opens the picker, the second
    // confirms it.
    if (key == layout::RAISE_KEY) return press(raiseButton);
    if (key == stage::Key::Enter) return isPickerOpen() && press(raiseButton);
    if (key == layout::ALL_IN_KEY) {
        // All-in needs no open picker, but the raise button must be enabled. goAllIn still passes
        // the turn and offer tests in sendHumanAction.
        if (!raiseButton->isEnabled()) return false;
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

bool GameScene::onWheel(float steps) {
    if (left || !isPickerOpen() || zq::ZQBaseDialog::hasDialogOn(this)) return false;
    movePicker(steps);
    return true;
}
