/*
 * Draws one seat of the table and switches its look with the player's state. buildParts creates
 * the lasting children once, and setState then mostly toggles visibility and swaps textures
 * according to the seat::LOOKS entry. The turn countdown is an action on the widget itself: it
 * calls timerTick until the time is used up, and then timerListener is told. The setters use the
 * parts without checking them, so they rely on a completed initWithAvatar; create returns null if
 * that fails.
 */
#include "widgets/PlayerGui.h"

#include <algorithm>
#include <cstdio>

#include "profile/NumberFormat.h"
#include "sound/SFX.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "widgets/SeatLayout.h"

namespace poker {
namespace {

// The seat:: constants are printf formats that take the avatar number. A path of 64 characters or
// more would be cut to fit the buffer.
std::string avatarPath(int avatar, bool dark) {
    char path[64];
    std::snprintf(path, sizeof path, dark ? seat::AVATAR_DARK_IMAGE : seat::AVATAR_IMAGE, avatar);
    return path;
}

bool onRightSide(int seatIndex) { return seatIndex >= seat::FIRST_RIGHT_SEAT; }

template <std::size_t N>
bool listed(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

PlayerGui* PlayerGui::create(int seatIndex, int avatar) {
    stage::Ref<PlayerGui> gui = stage::adopt(new PlayerGui());
    if (!gui->initWithAvatar(seatIndex, avatar)) return nullptr;
    return gui.autorelease();
}

// Right-hand seats flip the avatars listed as facing right, left-hand seats those listed as facing
// left. An index outside both groups is never mirrored.
bool PlayerGui::isAvatarMirrored(int seatIndex, int avatar) {
    if (seatIndex >= seat::FIRST_RIGHT_SEAT && seatIndex < seat::SEAT_COUNT) return listed(seat::AVATARS_FACING_RIGHT, avatar);
    if (seatIndex >= 0 && seatIndex <= seat::LAST_LEFT_SEAT) return listed(seat::AVATARS_FACING_LEFT, avatar);
    return false;
}

stage::Texture* PlayerGui::loadTexture(const std::string& path) {
    stage::Texture* texture = stage::TextureCache::shared().addImage(path);
    if (!texture) stage::log("seat widget: cannot load %s", path.c_str());
    return texture;
}

bool PlayerGui::initWithAvatar(int seatIndex, int avatar) {
    if (!initWithFile(seat::FORM_IMAGE)) return false;
    // Seat and avatar are stored before buildParts, which reads them for the face, its mirroring
    // and the side of the glow.
    seat_ = seatIndex;
    avatarId_ = avatar;
    secondsLeft_ = seat::TIMER_SECONDS;
    return buildParts();
}

bool PlayerGui::buildParts() {
    using stage::Vec2;
    const stage::Size form = getContentSize();

    stage::Texture* face = loadTexture(avatarPath(avatarId_, false));
    // A missing face image is tolerated with an empty sprite, while any other part that cannot be
    // created makes the build fail. setAvatarDark can still give the sprite a texture later.
    avatarSprite_ = face ? stage::Sprite::createWithTexture(face) : stage::Sprite::create();
    if (!avatarSprite_) return false;
    avatarSprite_->setPosition(seat::AVATAR_POSITION);
    avatarSprite_->setFlippedX(isAvatarMirrored(seat_, avatarId_));

    nameLabel_ = stage::BitmapLabel::create("", seat::LABEL_FONT);
    if (!nameLabel_) return false;
    // The label is the scroll view's container: a long name is cut at the box and can be
    // dragged sideways.
    nameView_ = stage::ScrollView::create(seat::NAME_BOX, nameLabel_);
    if (!nameView_) return false;
    nameView_->setDirection(stage::ScrollView::Direction::Horizontal);
    nameView_->setBounceable(false);
    nameView_->setAnchorPoint(Vec2());
    nameView_->setPosition(seat::NAME_BOX_POSITION);

    glowSprite_ = stage::Sprite::create(seat::GLOW_IMAGE);
    if (!glowSprite_) return false;
    glowSprite_->setAnchorPoint(Vec2(0.5f, 0));
    const float glowShift = onRightSide(seat_) ? seat::GLOW_SHIFT : -seat::GLOW_SHIFT;
    glowSprite_->setPosition(form.width * 0.5f + glowShift, seat::GLOW_Y);
    glowSprite_->setFlippedX(onRightSide(seat_));
    glowSprite_->setVisible(false);
    addChild(glowSprite_);  // first, so it lies under every other part

    ringSprite_ = stage::Sprite::create(seat::RING_IMAGE);
    if (!ringSprite_) return false;
    ringSprite_->setPosition(form.width * 0.5f, seat::RING_Y);
    ringSprite_->setVisible(false);
    ringSprite_->runAction(stage::RepeatForever::create(stage::RotateBy::create(seat::RING_TURN_SECONDS, seat::RING_TURN_DEGREES)));

    // One line, never wrapped: `say` shrinks a long hand name instead.
    sayLabel_ = stage::BitmapLabel::create("", seat::SAY_FONT, 0, stage::TextAlign::Center);
    if (!sayLabel_) return false;
    sayLabel_->setAnchorPoint(Vec2(0.5f, 0));

    // The order must match seat::PLATES and the seat::Plate values, since setState takes these
    // three as Normal, Dark and Light. PLATES may not have more entries than this list.
    CashSprite** plates[] = {&cashFrame_, &cashFrameDark_, &cashFrameLight_};
    for (std::size_t i = 0; i < seat::PLATES.size(); ++i) {
        const seat::PlateLook& look = seat::PLATES[i];
        CashSprite* plate = CashSprite::create(look.capInsets, look.image);
        if (!plate) return false;
        plate->setAnchorPoint(Vec2(1, 1));
        plate->setPosition(look.position);
        plate->setVisible(i == static_cast<std::size_t>(seat::Plate::Normal));
        *plates[i] = plate;
    }

    timerIcon_ = stage::Sprite::create(seat::TIMER_IMAGE);
    if (!timerIcon_) return false;
    timerIcon_->setPosition(seat::TIMER_ICON_POSITION);
    timerIcon_->setVisible(false);
    timerLabel_ = stage::BitmapLabel::create(std::to_string(seat::TIMER_SECONDS), seat::LABEL_FONT, 0, stage::TextAlign::Center);
    if (!timerLabel_) return false;
    timerLabel_->setAnchorPoint(Vec2(0.5f, 0.5f));
    timerLabel_->setPosition(seat::TIMER_LABEL_POSITION);
    // As a child of the icon, the label is placed relative to it and is shown and hidden with it,
    // so only the icon's visibility is ever switched.
    timerIcon_->addChild(timerLabel_);

    // The order of adding is the drawing order: the avatar lies lowest of these and the spoken
    // text on top, so it stays readable over the plates and the ring.
    for (stage::Node* part : std::initializer_list<stage::Node*>{avatarSprite_, nameView_, cashFrame_, cashFrameDark_,
                                                                 cashFrameLight_, timerIcon_, ringSprite_, sayLabel_}) {
        addChild(part);
    }
    return true;
}

void PlayerGui::setName(std::string name) {
    name_ = std::move(name);
    nameLabel_->setString(name_);
    // The view is updated after the text changes and before the offset is read, so that the offset
    // fits the new name's width. Setting it also undoes any sideways drag of the previous name.
    nameView_->updateInset();
    nameView_->setContentOffset(nameView_->maxContainerOffset());
}

void PlayerGui::setCash(std::uint64_t cash) {
    info.cash = cash;
    const std::string text = formatBigNumber(cash);
    // All three plates get the text, including the hidden ones, so setState can swap plates by
    // visibility alone.
    for (CashSprite* plate : {cashFrame_, cashFrameDark_, cashFrameLight_}) plate->setLabel(text.c_str());
}

void PlayerGui::setRole(PlayerRole role) {
    // The old icon goes first, so ROLE_NONE, a role without an entry in ROLE_ICONS or an image
    // that fails to load leaves the seat with no icon.
    if (roleIcon_) {
        roleIcon_->removeFromParent();
        roleIcon_ = nullptr;
    }
    if (role <= ROLE_NONE || role >= static_cast<int>(seat::ROLE_ICONS.size())) return;
    roleIcon_ = stage::Sprite::create(seat::ROLE_ICONS[role]);
    if (!roleIcon_) return;
    roleIcon_->setPosition(seat::ROLE_ICON_POSITION);
    addChild(roleIcon_);
}

void PlayerGui::setState(PlayerState state) {
    // Every state change ends a running countdown, and setting PLAYER_TURN again starts it afresh.
    // A state outside LOOKS also stops the timer and is stored, but the previous look stays.
    stopTimer();
    state_ = state;
    if (state < PLAYER_NORMAL || state >= static_cast<int>(seat::LOOKS.size())) return;
    const seat::Look& look = seat::LOOKS[state];
    cashFrame_->setVisible(look.plate == seat::Plate::Normal);
    cashFrameDark_->setVisible(look.plate == seat::Plate::Dark);
    cashFrameLight_->setVisible(look.plate == seat::Plate::Light);
    setAvatarDark(look.darkAvatar);
    ringSprite_->setVisible(look.ring);
    glowSprite_->setVisible(look.glow);
    updateTexture(look.form);
    if (state == PLAYER_TURN) {
        // What the player said last is hidden when the turn comes round again.
        sayLabel_->setVisible(false);
        if (timerEnabled) startTimer();
    }
}

void PlayerGui::updateTexture(const char* path) {
    stage::Texture* texture = loadTexture(path);
    if (!texture) return;
    setTexture(texture);
    const stage::Size size = texture->getContentSize();
    // The rectangle is set to the whole new image, because the form images of different states
    // need not share one size.
    setTextureRect(stage::Rect(0, 0, size.width, size.height));
}

void PlayerGui::setAvatarDark(bool dark) {
    stage::Texture* texture = loadTexture(avatarPath(avatarId_, dark));
    // If the image cannot be loaded, the avatar keeps the face it has.
    if (!texture) return;
    avatarSprite_->setTexture(texture);
    const stage::Size size = texture->getContentSize();
    avatarSprite_->setTextureRect(stage::Rect(0, 0, size.width, size.height));
}

void PlayerGui::say(const char* text) {
    if (unseen_) return;
    const stage::Size form = getContentSize();
    sayLabel_->setVisible(false);
    sayLabel_->setString(text ? text : "");
    const float width = sayLabel_->getContentSize().width;
    // The content size does not include the scale, so the scale left by an earlier text has no
    // effect here. A text twice as wide as SAY_MAX_WIDTH is shown at 0.5, a shorter one at full
    // size.
    sayLabel_->setScale(width > seat::SAY_MAX_WIDTH ? seat::SAY_MAX_WIDTH / width : 1.0f);
    // Position and opacity are restored for each text, since the previous run moved the label up
    // by a relative step and faded it out.
    sayLabel_->setPosition(form.width * 0.5f, form.height * 0.5f);
    sayLabel_->setOpacity(255);
    sayLabel_->setVisible(true);
    // Without this, the rise and fade of a text still on show would run on together with the new
    // ones.
    sayLabel_->stopAllActions();
    sayLabel_->runAction(stage::Sequence::create({stage::MoveBy::create(seat::SAY_RISE_SECONDS, seat::SAY_RISE),
                                                  stage::DelayTime::create(seat::SAY_STAY_SECONDS),
                                                  stage::FadeOut::create(seat::SAY_FADE_SECONDS)}));
}

void PlayerGui::reset() {
    setRole(ROLE_NONE);
    // Also stops a running turn timer, through setState. Name and cash stay as they are.
    setState(PLAYER_NORMAL);
    handRank = 0;
}

// --- Turn timer ------------------------------------------------------------------------

void PlayerGui::startTimer() {
    // Two countdowns at once would both lower secondsLeft_, so the old one is ended first.
    stopTimer();
    secondsLeft_ = seat::TIMER_SECONDS;
    // The first tick runs at once and shows the full time. Starting from 3, the label reads 3
    // immediately and 2, 1 and 0 after one, two and three delays; the tick showing 0 takes
    // secondsLeft_ to -1, which ends the countdown.
    timerTick();
    timerIcon_->setVisible(true);
    // One run more than the ticks needed: the tick that shows 0 stops the repetition.
    stage::Action* ticks = stage::Repeat::create(
        stage::Sequence::create({stage::DelayTime::create(seat::TIMER_TICK_SECONDS), stage::CallFunc::create([this] { timerTick(); })}),
        seat::TIMER_SECONDS + 1);
    if (!ticks) return;
    ticks->setTag(seat::TIMER_ACTION_TAG);
    timerAction_ = runAction(ticks);
}

void PlayerGui::timerTick() {
    if (secondsLeft_ <= seat::TIMER_SOUND_FROM) SFX::playTimer();
    timerLabel_->setString(std::to_string(secondsLeft_));
    --secondsLeft_;
    if (secondsLeft_ >= 0) return;
    // Stopped before the listener is told, so a countdown the listener starts from its callback is
    // not cancelled here.
    stopTimer();
    if (timerListener) {
        // The listener may take the widget off the table.
        stage::Ref<PlayerGui> keep(this);
        timerListener->onTimerDone();
    }
}

void PlayerGui::stopTimer() {
    if (timerAction_) {
        // timerTick gets here from inside the running action, so a local reference keeps that
        // action alive until stopAction has returned. The member is cleared beforehand, which
        // makes a repeated call do nothing but hide the icon.
        stage::Ref<stage::Action> action = std::move(timerAction_);
        timerAction_ = nullptr;
        stopAction(action.get());
    }
    timerIcon_->setVisible(false);
}

// --- Player hints ------------------------------------------------------------------------

void PlayerGui::addHint(stage::Node* hint) {
    // All hints carry the same tag, which is how hidePlayerInfoLabels finds them; each also
    // removes itself after HINT_SECONDS.
    addChild(hint, 0, seat::HINT_TAG);
    hint->runAction(stage::Sequence::create({stage::DelayTime::create(seat::HINT_SECONDS), stage::RemoveSelf::create()}));
}

void PlayerGui::hidePlayerInfoLabels() {
    while (getChildByTag(seat::HINT_TAG)) removeChildByTag(seat::HINT_TAG);
}

void PlayerGui::showPlayerInfoLabels() {
    using stage::Vec2;
    stage::Sprite* avatarArrow = stage::Sprite::create(seat::ARROW_IMAGE);
    stage::Sprite* chipsArrow = stage::Sprite::create(seat::ARROW_IMAGE);
    stage::BitmapLabel* avatarHint = stage::BitmapLabel::create(seat::HINT_AVATAR, seat::HINT_FONT);
    stage::BitmapLabel* chipsHint = stage::BitmapLabel::create(seat::HINT_CHIPS, seat::HINT_FONT);
    // Nothing is attached until all four parts exist, so the player never sees an arrow without
    // its text.
    if (!avatarArrow || !chipsArrow || !avatarHint || !chipsHint) return;
    const stage::Size arrow = avatarArrow->getContentSize();

    // On the left the avatar's text starts to the right of its arrow, one arrow width plus a gap
    // away. On the right the arrow is flipped and both are anchored at their right edge, so the
    // text runs leftwards from the arrow.
    if (seat_ <= seat::LAST_LEFT_SEAT) {
        avatarArrow->setAnchorPoint(Vec2(0, 0.5f));
        avatarArrow->setPosition(seat::HINT_LEFT_AVATAR_ARROW);
        avatarHint->setAnchorPoint(Vec2(0, 0.5f));
        avatarHint->setPosition(seat::HINT_LEFT_AVATAR_ARROW + Vec2(arrow.width + seat::HINT_AVATAR_GAP, 0));
        chipsArrow->setAnchorPoint(Vec2(0, 1));
        chipsArrow->setPosition(seat::HINT_LEFT_CHIPS_ARROW);
        chipsArrow->setRotation(seat::HINT_LEFT_CHIPS_ROTATION);
        chipsHint->setAnchorPoint(Vec2(0, 1));
        chipsHint->setPosition(seat::HINT_LEFT_CHIPS_ARROW +
                               Vec2(seat::HINT_LEFT_CHIPS_SHIFT_X, seat::HINT_LEFT_CHIPS_LIFT - arrow.height));
    } else {
        avatarArrow->setFlippedX(true);
        avatarArrow->setAnchorPoint(Vec2(1, 0.5f));
        avatarArrow->setPosition(seat::HINT_RIGHT_AVATAR_ARROW);
        avatarHint->setAnchorPoint(Vec2(1, 0.5f));
        avatarHint->setPosition(seat::HINT_RIGHT_AVATAR_ARROW - Vec2(arrow.width, 0));
        chipsArrow->setAnchorPoint(Vec2(0, 1));
        chipsArrow->setPosition(seat::HINT_RIGHT_CHIPS_ARROW);
        chipsArrow->setRotation(seat::HINT_RIGHT_CHIPS_ROTATION);
        chipsHint->setAnchorPoint(Vec2(1, 1));
        chipsHint->setPosition(seat::HINT_RIGHT_CHIPS_ARROW - Vec2(seat::HINT_RIGHT_CHIPS_SHIFT_X, arrow.height * 0.5f));
    }
    for (stage::Node* hint : std::initializer_list<stage::Node*>{avatarArrow, avatarHint, chipsArrow, chipsHint}) addHint(hint);
}

}  // namespace poker
