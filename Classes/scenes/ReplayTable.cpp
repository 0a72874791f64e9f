#include "scenes/ReplayTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "assets/AssetNames.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "scenes/ReplayLayout.h"
#include "scenes/TableButtons.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/PotGui.h"

namespace poker {

namespace layout = table_layout;
namespace rlayout = replay_layout;

namespace {

// The seats' pictures: the one the record kept; for an older record, the human's and each
// opponent's as stored now, and the first picture for a profile number the roster does not
// know.
int avatarOf(const SeatRecord& seat) {
    if (seat.avatar >= assets::AVATARS.first && seat.avatar <= assets::AVATARS.last) return seat.avatar;
    PlayersBuilder* roster = PlayersBuilder::getInstance();
    if (seat.human) return roster->loadHumanPlayerInfo().avatar;
    const bool known = seat.profileId > 0 && seat.profileId <= PlayersBuilder::kOpponentCount;
    return known ? roster->load(seat.profileId).avatar : PlayerInfo{}.avatar;
}

}  // namespace

ReplayTable::ReplayTable(HandRecord record) : replay_(std::move(record), avatarOf) {}

ReplayTable::~ReplayTable() { stage::KeyDispatcher::shared().removeHandler(this); }

ReplayTable* ReplayTable::create(stage::Layer* parent, HandRecord record) {
    stage::Ref<ReplayTable> table = stage::adopt(new ReplayTable(std::move(record)));
    table->felt_ = stage::Sprite::create(layout::BACKGROUND);
    if (!table->felt_ || !table->initWithParentAndBox(parent, table->felt_) || !table->build()) return nullptr;
    return table.autorelease();
}

bool ReplayTable::open(stage::Layer* parent, HandRecord record) {
    ReplayTable* table = create(parent, std::move(record));
    if (!table) return false;
    table->show();
    stage::log("replay: hand #%lld, %zu steps", table->replay().record().number, table->stepCount());
    return table->getParent() != nullptr;
}

bool ReplayTable::build() {
    seats_ = std::make_unique<SeatWidgets>(*felt_);
    cards_ = std::make_unique<TableCards>(*felt_, [this] { return instant_; });

    boardMessage_ = stage::BitmapLabel::create("", layout::BOARD_FONT, 0.0f, stage::TextAlign::Center);
    potGui_ = PotGui::create();
    stepLine_ = stage::BitmapLabel::create("", rlayout::STEP_FONT, rlayout::STEP_LINE_WIDTH, stage::TextAlign::Center);
    if (!boardMessage_ || !potGui_ || !stepLine_) return false;
    boardMessage_->setPosition(layout::BOARD_MESSAGE_AT);
    felt_->addChild(boardMessage_);
    potGui_->setAnchorPoint(stage::Vec2(0.5f, 0));
    potGui_->setPosition(layout::POT_PANEL_AT);
    felt_->addChild(potGui_);
    stepLine_->setPosition(rlayout::STEP_LINE_AT);
    felt_->addChild(stepLine_);

    backStep_ = addStepButton(rlayout::BACK_STEP);
    play_ = addStepButton(rlayout::PLAY);
    forwardStep_ = addStepButton(rlayout::FORWARD_STEP);
    showAllButton_ = addStepButton(rlayout::SHOW_ALL);
    speedButton_ = addStepButton(rlayout::SPEED);
    if (!speedButton_) return false;
    speed_ = Settings::getGameSpeed();
    table_buttons::setCaption(speedButton_, rlayout::SPEED_CAPTIONS[speed_], rlayout::SPEED_CAPTION_SCALE);
    leave_ = table_buttons::create(rlayout::LEAVE_AT.x, rlayout::LEAVE_AT.y, layout::BACK_IMAGE, nullptr, nullptr,
                                   [this](stage::Node* sender, stage::ControlEvent) { onButton(sender); });
    if (!backStep_ || !play_ || !forwardStep_ || !showAllButton_ || !leave_) return false;
    leave_->setAnchorPoint(stage::Vec2(0, 1));
    leave_->setZoomOnTouchDown(false);
    if (stage::NineSlice* pressed = stage::NineSlice::create(layout::BACK_PRESSED_IMAGE)) {
        leave_->setBackgroundForState(pressed, stage::ControlState::Highlighted);
    }
    felt_->addChild(leave_);
    scheduleUpdate();
    showAt(0);
    return true;
}

stage::ControlButton* ReplayTable::addStepButton(const table_layout::ActionButtonLook& look) {
    stage::ControlButton* button =
        table_buttons::create(look.at.x, look.at.y, look.image, look.title, layout::ACTION_FONT,
                              [this](stage::Node* sender, stage::ControlEvent) { onButton(sender); });
    if (!button) return nullptr;
    table_buttons::dressAsAction(button, look.anchor, look.title, look.pressedImage);
    table_buttons::setCaption(button, look.title, rlayout::CAPTION_SCALE);
    felt_->addChild(button);
    return button;
}

void ReplayTable::onButton(stage::Node* sender) {
    if (isDismissing()) return;
    SFX::playClick();
    if (sender == backStep_) {
        setPlaying(false);
        stepBack();
    } else if (sender == forwardStep_) {
        setPlaying(false);
        stepForward();
    } else if (sender == play_) {
        setPlaying(!playing_);
    } else if (sender == showAllButton_) {
        setShowAll(!showAll_);
    } else if (sender == speedButton_) {
        nextSpeed();
    } else if (sender == leave_) {
        leave();
    }
}

bool ReplayTable::stepForward() {
    if (step_ + 1 >= replay_.stepCount()) return false;
    // Shown again rather than added to: what the last step still had in flight (the deal
    // takes its time) lands at once, and only the new step animates.
    showAt(step_ + 1);
    return true;
}

bool ReplayTable::stepBack() {
    if (step_ == 0) return false;
    showAt(step_ - 1);
    return true;
}

void ReplayTable::setPlaying(bool playing) {
    // Play at the end starts again from the deal.
    if (playing && step_ + 1 >= replay_.stepCount()) showAt(0);
    playing_ = playing;
    untilNextStep_ = secondsPerStep();
    table_buttons::setCaption(play_, playing_ ? rlayout::PAUSE_CAPTION : rlayout::PLAY_CAPTION, rlayout::CAPTION_SCALE);
}

void ReplayTable::setShowAll(bool showAll) {
    showAll_ = showAll;
    table_buttons::setCaption(showAllButton_, showAll_ ? rlayout::HIDE_CAPTION : rlayout::SHOW_ALL_CAPTION,
                              rlayout::CAPTION_SCALE);
    // The folded seats' cards come back (or go) with the switch: the table is shown again.
    showAt(step_);
}

void ReplayTable::nextSpeed() {
    speed_ = static_cast<GameSpeed>((speed_ + 1) % 3);
    table_buttons::setCaption(speedButton_, rlayout::SPEED_CAPTIONS[speed_], rlayout::SPEED_CAPTION_SCALE);
    // A step already waiting waits no longer than the new pace.
    untilNextStep_ = std::min(untilNextStep_, secondsPerStep());
}

float ReplayTable::secondsPerStep() const { return rlayout::PLAY_STEP_SECONDS[speed_]; }

void ReplayTable::leave() {
    setPlaying(false);
    stage::log("replay: left at step %zu of %zu", step_ + 1, replay_.stepCount());
    dismiss(0);
}

void ReplayTable::update(float dt) {
    if (!playing_ || isDismissing()) return;
    untilNextStep_ -= dt;
    if (untilNextStep_ > 0) return;
    if (!stepForward()) {
        setPlaying(false);
        return;
    }
    // The deal is given the time it takes.
    untilNextStep_ = std::max(secondsPerStep(), dealClock_ + layout::DEAL_FLIGHT);
}

bool ReplayTable::onKeyPressed(stage::Key key) {
    if (isDismissing()) return false;
    if (key == rlayout::SPEED_KEY) {
        nextSpeed();
        return true;
    }
    switch (key) {
        case stage::Key::Left:
            setPlaying(false);
            stepBack();
            return true;
        case stage::Key::Right:
            setPlaying(false);
            stepForward();
            return true;
        case stage::Key::Space: setPlaying(!playing_); return true;
        // Modal: no key reaches the dialog under it (Enter there would open another replay).
        default: return true;
    }
}

void ReplayTable::keyBackClicked() {
    if (!isDismissing()) leave();
}

void ReplayTable::onEnter() {
    ZQBaseDialog::onEnter();
    stage::KeyDispatcher::shared().addHandler(this, rlayout::KEY_PRIORITY);
}

void ReplayTable::onExit() {
    stage::KeyDispatcher::shared().removeHandler(this);
    ZQBaseDialog::onExit();
}

void ReplayTable::showAt(std::size_t k) {
    clearTable();
    instant_ = true;
    seats_->setUnseen(true);
    if (k > 0) replay_.showUpTo(*this, k - 1, showAll_);
    instant_ = false;
    seats_->setUnseen(false);
    replay_.showStep(*this, k, showAll_);
    step_ = k;
    showStepLine();
}

void ReplayTable::clearTable() {
    // A fan still waiting for the cards of the table shown before would turn the new ones.
    stopActionByTag(kFanActionTag);
    for (int seat = 0; seat < SeatWidgets::kSeats; ++seat) seats_->leave(seat);
    cards_->clear();
    potGui_->updatePots({});  // the total back to nothing, then no line at all
    potGui_->reset();
    showMessage("", 1.0f);
    dealClock_ = 0;
}

void ReplayTable::showStepLine() {
    char line[256];
    std::snprintf(line, sizeof line, rlayout::STEP_LINE_FORMAT, replay_.record().number, step_ + 1, replay_.stepCount(),
                  replay_.describe(step_).c_str());
    stepLine_->setString(line);
    stage::log("replay: step %zu of %zu", step_ + 1, replay_.stepCount());
}

// Only the step reached says something on the board: the steps shown at once are silent.
void ReplayTable::showMessage(const std::string& text, float scale) {
    boardMessage_->stopAllActions();
    boardMessage_->setOpacity(255);
    boardMessage_->setString(instant_ ? std::string() : text);
    boardMessage_->setScale(0);
    // Over the cards and labels of the felt.
    felt_->reorderChild(boardMessage_, static_cast<int>(felt_->getChildrenCount()));
    if (text.empty() || instant_) return;
    boardMessage_->runAction(stage::EaseBackOut::create(stage::ScaleTo::create(layout::BOARD_GROW, scale)));
}

}  // namespace poker
