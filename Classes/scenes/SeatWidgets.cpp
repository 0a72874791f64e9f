/*
 * Keeps one widget pointer per seat and passes the session's events on to those widgets. A seat is
 * filled by take() and emptied by leave(); in between, the other methods look the widget up and do
 * nothing for an empty seat. PLAYER_OUT is the state that matters most here: seats in it are
 * passed over when the rest go back to normal. Drawing order is shared with the table node, where
 * the human's seat is raised and later put back.
 */
#include "scenes/SeatWidgets.h"

#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "table/TableSession.h"
#include "widgets/PlayerGui.h"

namespace layout = table_layout;

namespace poker {

namespace {

constexpr const char* kSource = "Classes/scenes/SeatWidgets";

bool isHumanSeat(int seat) { return seat == TableSession::kHumanSeat; }

}  // namespace

bool SeatWidgets::take(const SeatShown& shown, bool unseen) {
    const int seat = shown.seat;
    // An occupied seat is refused and not replaced, since overwriting the pointer would leave the
    // earlier widget on the table with nothing here to remove it. Call leave() first.
    if (seat < 0 || seat >= kSeats || seats_[seat]) {
        STAGE_LOG_ERROR_AT(kSource);
        return false;
    }
    PlayerGui* widget = PlayerGui::create(seat, shown.profile.avatar);
    if (!widget) {
        STAGE_LOG_ERROR_AT(kSource);
        return false;
    }
    widget->setPosition(layout::SEAT_POSITIONS[seat].widget);
    table_.addChild(widget);
    const bool noTimer = Settings::isNoTimer();
    widget->timerEnabled = !noTimer;
    if (noTimer) widget->getTimerIcon()->setVisible(false);
    widget->info = shown.profile;
    widget->setName(shown.profile.name);
    widget->setCash(shown.profile.cash);
    widget->setRole(ROLE_NONE);
    widget->setUnseen(unseen);
    // The seat counts as taken only from here, so the failures above leave it empty.
    seats_[seat] = widget;
    if (!shown.newcomer) return true;
    // A newcomer starts as PLAYER_OUT, so showAllNormal() passes over it while others play.
    widget->setState(PLAYER_OUT);
    // The widget's opacity has to cascade to its children, or the fade would not carry its parts
    // along.
    widget->setCascadeOpacityEnabled(true);
    widget->setOpacity(0);
    widget->runAction(stage::FadeIn::create(layout::NEWCOMER_FADE));
    return true;
}

// The pointer is cleared together with the removal, because the scene graph owns the widget and
// may destroy it. dealerSeat_ is left alone, so dealer() can name a seat that is now empty.
void SeatWidgets::leave(int seat) {
    PlayerGui* widget = at(seat);
    if (!widget) return;
    widget->removeFromParent();
    seats_[seat] = nullptr;
}

// The widget stays on the table and the seat remains taken, unlike after leave().
void SeatWidgets::sitOut(int seat) {
    if (PlayerGui* widget = at(seat)) widget->setState(PLAYER_OUT);
}

void SeatWidgets::clearForHand() {
    for (PlayerGui* widget : seats_) {
        if (!widget) continue;
        // Undoes the high order that raiseHuman() gave the human's widget.
        table_.reorderChild(widget, 0);
        widget->reset();
        // A player who taps through the arrival is dealt within the hints' five seconds:
        // they would lie under the cards and the bets.
        widget->hidePlayerInfoLabels();
    }
}

void SeatWidgets::showRole(int seat, PlayerRole role) {
    if (seat < 0 || seat >= kSeats) return;
    if (seats_[seat]) seats_[seat]->setRole(role);
    // Recorded even when the seat has no widget, so dealer() does not depend on one. Other roles
    // leave it unchanged.
    if (role == ROLE_DEALER) dealerSeat_ = seat;
}

void SeatWidgets::showStack(int seat, std::uint64_t stack) {
    PlayerGui* widget = at(seat);
    if (!widget) return;
    widget->setCash(stack);
    widget->info.cash = stack;  // the seat's copy of the profile, for what it shows
}

void SeatWidgets::showTurn(int seat, TimerListener* timerListener) {
    // Runs first so that the seat that acted before loses its PLAYER_TURN state. If the new seat
    // is empty, this is the only effect.
    showAllNormal();
    if (PlayerGui* widget = at(seat)) {
        widget->setState(PLAYER_TURN);
        widget->timerListener = timerListener;
        // The human's clock starts with the buttons, not before them.
        if (isHumanSeat(seat)) widget->stopTimer();
    }
}

void SeatWidgets::showAllNormal() {
    for (PlayerGui* widget : seats_) {
        if (widget && widget->getState() != PLAYER_OUT) widget->setState(PLAYER_NORMAL);
    }
}

void SeatWidgets::showHandRank(int seat, int handType) {
    PlayerGui* widget = at(seat);
    // Valid types are 0 to 8, used directly as an index into HAND_NAMES. Anything else leaves the
    // last handRank in place.
    if (!widget || handType < 0 || handType > 8) return;
    widget->say(layout::HAND_NAMES[handType]);
    widget->handRank = handType;
}

void SeatWidgets::showHumanProfile(const PlayerInfo& profile) {
    if (PlayerGui* human = at(TableSession::kHumanSeat)) {
        human->info = profile;
        human->setName(profile.name);
    }
}

void SeatWidgets::raiseHuman() {
    for (PlayerGui* widget : seats_) {
        if (!widget || !isHumanSeat(widget->getSeat())) continue;
        // The child count serves as the order: with 40 children the widget gets 40, above those
        // whose order is lower. Children added later may still cover it, so call this after them.
        table_.reorderChild(widget, static_cast<int>(table_.getChildrenCount()));
        widget->showPlayerInfoLabels();
    }
}

void SeatWidgets::setUnseen(bool unseen) {
    for (PlayerGui* widget : seats_) {
        if (widget) widget->setUnseen(unseen);
    }
}

// Disabling also stops a running clock, whereas enabling only sets the flag and starts nothing.
void SeatWidgets::setTimerEnabled(bool enabled) {
    for (PlayerGui* widget : seats_) {
        if (!widget) continue;
        widget->timerEnabled = enabled;
        if (!enabled) widget->stopTimer();
    }
}

void SeatWidgets::pauseAll() {
    for (PlayerGui* widget : seats_) {
        if (widget) widget->pause();
    }
}

void SeatWidgets::resumeAll() {
    for (PlayerGui* widget : seats_) {
        if (widget) widget->resume();
    }
}

void SeatWidgets::stopAllActions() {
    for (PlayerGui* widget : seats_) {
        if (widget) widget->stopAllActions();
    }
}

}  // namespace poker
