// The table's controls: the buttons and their captions, the bet picker, the turn timer,
// the keys of desktop play, and the one gate through which the human's moves reach the
// game.

#include <algorithm>

#include "sound/SFX.h"
#include "common/ZQBaseDialog.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/Settings.h"
#include "table/ActionButtons.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableSettingsDialog.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"

namespace layout = table_layout;

namespace {

constexpr int kKeyHintTag = 0x4B48;

constexpr stage::ControlState kCaptionStates[] = {stage::ControlState::Normal, stage::ControlState::Disabled,
                                                  stage::ControlState::Highlighted};

}  // namespace

stage::ControlButton* GameScene::createButton(float x, float y, const char* image, const char* title, const char* font) {
    stage::NineSlice* background = stage::NineSlice::create(image);
    if (!background) return nullptr;
    const stage::Size natural = background->getOriginalSize();
    stage::BitmapLabel* label = nullptr;
    if (title && font) label = stage::BitmapLabel::create(title, font, natural.width - layout::CAPTION_INSET, stage::TextAlign::Center);
    stage::ControlButton* button = stage::ControlButton::create(label, background);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setPreferredSize(natural);
    button->addHandler(stage::ControlEvent::TouchUpInside,
                       [this](stage::Node* sender, stage::ControlEvent event) { onButtonClicked(sender, event); });
    return button;
}

stage::ControlButton* GameScene::createControlButton(float x, float y, stage::Vec2 anchor, const char* title,
                                                     const char* image, const char* pressedImage) {
    stage::ControlButton* button = createButton(x, y, image, title, layout::ACTION_FONT);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setZoomOnTouchDown(false);
    for (stage::ControlState state : {stage::ControlState::Disabled, stage::ControlState::Highlighted}) {
        if (stage::BitmapLabel* label = stage::BitmapLabel::create(title, layout::ACTION_PRESSED_FONT)) {
            button->setTitleLabelForState(label, state);
        }
        if (stage::NineSlice* background = stage::NineSlice::create(pressedImage)) {
            button->setBackgroundForState(background, state);
        }
    }
    addChild(button);
    return button;
}

void GameScene::setButtonLabel(stage::ControlButton* button, const char* text, float scale) {
    if (!button || !text) return;
    const bool twoLines = std::string(text).find('\n') != std::string::npos;
    const layout::CaptionLook& look = twoLines ? layout::TWO_LINE_CAPTION : layout::ONE_LINE_CAPTION;
    for (stage::ControlState state : kCaptionStates) {
        const bool normal = state == stage::ControlState::Normal;
        stage::NineSlice* background = stage::NineSlice::create(normal ? look.normalImage : look.pressedImage);
        if (auto* label = dynamic_cast<stage::BitmapLabel*>(button->getTitleLabelForState(state))) {
            label->setScale(scale);
            label->setAlignment(stage::TextAlign::Center);
            label->setFontFile(normal ? look.normalFont : look.pressedFont);
            // The wrap width is in the label's own units: a smaller caption may use more
            // of them, so that it wraps at the button's edge and not before.
            if (background && scale > 0) {
                label->setWidth((background->getOriginalSize().width - layout::CAPTION_INSET) / scale);
            }
        }
        button->setTitleForState(text, state);
        if (background) {
            button->setBackgroundForState(background, state);
            button->setPreferredSize(background->getOriginalSize());
        }
    }
    // The key hint keeps to the top-left corner of the button, whatever its height.
    if (stage::Node* hint = button->getChildByTag(kKeyHintTag)) {
        hint->setPosition(layout::KEY_HINT_MARGIN.x, button->getContentSize().height - layout::KEY_HINT_MARGIN.y);
        button->reorderChild(hint, 1);
    }
}

void GameScene::addKeyHint(stage::ControlButton* button, const char* key) {
    stage::BitmapLabel* hint = stage::BitmapLabel::create(key, layout::KEY_HINT_FONT);
    if (!hint) return;
    hint->setScale(layout::KEY_HINT_SCALE);
    hint->setPosition(layout::KEY_HINT_MARGIN.x, button->getContentSize().height - layout::KEY_HINT_MARGIN.y);
    button->addChild(hint, 1, kKeyHintTag);
}

stage::BitmapLabel* GameScene::getKeyHint(const stage::ControlButton* button) const {
    return button ? dynamic_cast<stage::BitmapLabel*>(button->getChildByTag(kKeyHintTag)) : nullptr;
}

void GameScene::disableButtons() {
    for (stage::ControlButton* button : {callButton, checkButton, foldButton, raiseButton}) button->setEnabled(false);
    picker->setEnabled(false);
    picker->stopAllActions();
    picker->runAction(stage::MoveTo::create(
        layout::PICKER_SLIDE, stage::Vec2(picker->getPositionX(), -picker->getContentSize().height)));
    optionsButton->setEnabled(true);
    setButtonLabel(callButton, layout::CALL_CAPTION, layout::CAPTION_SCALE);
    const char* raiseCaption = poker::raiseCaptionFor(raiseButton->getTag());
    if (*raiseCaption) setButtonLabel(raiseButton, raiseCaption, layout::CAPTION_SCALE);
}

bool GameScene::isPickerOpen() const { return picker && picker->isEnabled(); }

void GameScene::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    if (!game) return;  // left or thrown away
    if (sender == backButton) {
        SFX::playClick();
        keyBackClicked();
    } else if (sender == optionsButton) {
        SFX::playClick();
        openSettingsDialog();
    } else if (sender == callButton) {
        sendHumanAction(poker::CALL, game->getMaxBid());
    } else if (sender == checkButton) {
        if (isOffered(poker::CHECK)) SFX::playClick();
        sendHumanAction(poker::CHECK, 0);
    } else if (sender == foldButton) {
        sendHumanAction(poker::FOLD, 0);
    } else if (sender == raiseButton) {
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
    reorderChild(picker, static_cast<int>(getChildrenCount()) - 1);
    reorderChild(raiseButton, static_cast<int>(getChildrenCount()));
    picker->setEnabled(true);
    picker->stopAllActions();
    picker->runAction(stage::MoveTo::create(layout::PICKER_SLIDE, stage::Vec2(picker->getPositionX(), 0)));
    optionsButton->setEnabled(false);
    setButtonLabel(raiseButton, layout::CONFIRM_CAPTION, layout::CONFIRM_SCALE);
}

void GameScene::confirmPicker() {
    if (!game) return;
    poker::Player* human = game->getHumanPlayer();
    if (!human) return;
    const unsigned long long amount = picker->getValue() + game->getPlayerBid(human);
    switch (raiseButton->getTag()) {
        case poker::RAISE_TAG_BET: sendHumanAction(poker::BET, amount); break;
        case poker::RAISE_TAG_RAISE: sendHumanAction(poker::RAISE, amount); break;
        case poker::RAISE_TAG_ALL_IN: goAllIn(); break;
        default: break;
    }
}

// The whole stack, whatever the picker shows: an all-in that left chips behind would not be one.
void GameScene::goAllIn() {
    if (!game) return;
    poker::Player* human = game->getHumanPlayer();
    if (!human) return;
    sendHumanAction(poker::ALL_IN, human->cash + game->getPlayerBid(human));
}

void GameScene::movePicker(float steps) {
    if (isPickerOpen()) picker->stepBy(steps);
}

bool GameScene::isOffered(poker::Action action) const {
    auto offered = [this](poker::Action a) {
        return std::find(offeredActions.begin(), offeredActions.end(), a) != offeredActions.end();
    };
    if (action == poker::ALL_IN) return offered(poker::BET) || offered(poker::RAISE);
    return offered(action);
}

bool GameScene::sendHumanAction(poker::Action action, unsigned long long amount) {
    if (left || !humanTurnOpen || !isOffered(action)) return false;
    poker::Player* human = game->getHumanPlayer();
    if (!human || game->current != human) return false;
    closeHumanTurn();
    disableButtons();
    stage::log("you: %s %llu", layout::ACTION_WORDS[action], amount);
    switch (action) {
        case poker::FOLD: game->humanFold(); break;
        case poker::CHECK: game->humanCheck(); break;
        case poker::CALL: game->humanCall(); break;
        case poker::BET: game->humanBet(amount); break;
        case poker::RAISE: game->humanRaise(amount); break;
        case poker::ALL_IN: game->humanAllIn(amount); break;
    }
    return true;
}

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
        human->resume();
    }
}

void GameScene::onNumberPickerValueChanged(poker::NumberPicker* sender, unsigned long long value) {
    if (sender != picker) return;
    raiseButton->setTag(raiseTagSwitch.onPickerValue(value, picker->getMaxValue(), raiseButton->getTag()));
}

void GameScene::onTimerDone() {
    if (!game) return;
    poker::Player* current = game->current;
    if (!current) return;
    if (current->type == poker::COMPUTER) {
        current->timedOut = true;
        return;
    }
    sendHumanAction(isOffered(poker::CHECK) ? poker::CHECK : poker::FOLD, 0);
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
    if (key == layout::CHECK_OR_CALL_KEY) return press(checkButton) || press(callButton);
    if (key == layout::RAISE_KEY) return press(raiseButton);
    if (key == stage::Key::Enter) return isPickerOpen() && press(raiseButton);
    if (key == layout::ALL_IN_KEY) {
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
