// The seat widgets as the session seats and unseats players, newcomers fading in, the
// clearing of the table before a deal, and the timing of the next deal.

#include "dialogs/DialogGetFreeChips.h"
#include "profile/Settings.h"
#include "scenes/GameScene.h"
#include "sound/SFX.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

constexpr const char* kSource = "Classes/scenes/GameScene";

}  // namespace

void GameScene::seatTaken(const poker::SeatShown& shown) {
    const int seat = shown.seat;
    if (seat < 0 || seat >= layout::SEAT_COUNT || seats[seat]) {
        STAGE_LOG_ERROR_AT(kSource);
        return;
    }
    poker::PlayerGui* widget = poker::PlayerGui::create(seat, shown.profile.avatar);
    if (!widget) {
        STAGE_LOG_ERROR_AT(kSource);
        return;
    }
    widget->setPosition(layout::SEAT_POSITIONS[seat].widget);
    addChild(widget);
    const bool noTimer = Settings::isNoTimer();
    widget->timerEnabled = !noTimer;
    if (noTimer) widget->getTimerIcon()->setVisible(false);
    widget->info = shown.profile;
    widget->setName(shown.profile.name);
    widget->setCash(shown.profile.cash);
    widget->setRole(poker::ROLE_NONE);
    widget->setUnseen(unseen());
    seats[seat] = widget;
    if (isHumanSeat(seat)) lastSentScore = shown.profile.score;
    if (!shown.newcomer) return;
    widget->setState(poker::PLAYER_OUT);
    widget->setCascadeOpacityEnabled(true);
    widget->setOpacity(0);
    widget->runAction(stage::FadeIn::create(layout::NEWCOMER_FADE));
}

void GameScene::noHumanModeChanged(bool on) {
    SFX::setTableSilent(on);
    for (poker::PlayerGui* widget : seats) {
        if (widget) widget->setUnseen(on);
    }
}

void GameScene::seatLeft(int seat) {
    poker::PlayerGui* widget = getSeat(seat);
    if (!widget) return;
    widget->removeFromParent();
    seats[seat] = nullptr;
}

void GameScene::seatSitsOut(int seat) {
    if (poker::PlayerGui* widget = getSeat(seat)) widget->setState(poker::PLAYER_OUT);
}

void GameScene::handStarting() {
    for (poker::PlayerGui* widget : seats) {
        if (!widget) continue;
        reorderChild(widget, 0);
        widget->reset();
    }
    dealClock = 0;
    cards.clear();
}

void GameScene::newDeal() {
    if (left || !session) return;
    disableButtons();
    closeHumanTurn();
    potGui->reset();
    showBoardMessage("");
    session->dealNextHand();
}

void GameScene::tableMessage(poker::TableMessage message) {
    switch (message) {
        case poker::TableMessage::WAITING_FOR_PLAYERS:
            // The session cannot deal a hand to fewer than two: say so, and ask again later.
            showBoardMessage(layout::WAITING_MESSAGE);
            retrySeatingLater();
            break;
        case poker::TableMessage::AVATAR_CHANGED: showBoardMessage(layout::AVATAR_MESSAGE); break;
    }
}

// Waits as an action of this layer, so repeated retries do not nest calls inside newDeal.
void GameScene::retrySeatingLater() {
    runAction(stage::Sequence::create(
        {stage::DelayTime::create(winnerDelay), stage::CallFunc::create([this] { newDeal(); })}));
}

void GameScene::freeChipsOffered(int level) { offerFreeChips(level); }

void GameScene::offerFreeChips(int level) {
    poker::DialogGetFreeChips* dialog = poker::DialogGetFreeChips::create(this, level);
    if (!dialog) return;
    dialog->setListener(this);
    dialog->show();
}

// Thrown away without leaving: nothing is stored, the opponents go back to the roster and
// the game stops (the session does both when it goes).
void GameScene::releaseAllPlayersId() {
    left = true;
    session.reset();
}
