// What a hand shows, as the session tells it: roles, turns, the deal, the human's buttons,
// bets and their labels, the end of each betting round, the streets and their cards, and
// the hand names. The timings are zero while the table plays unseen (no-human mode).

#include <algorithm>
#include <string>

#include "sound/SFX.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

bool validSeat(int seat) { return seat >= 0 && seat < layout::SEAT_COUNT; }

}  // namespace

void GameScene::dealerShown(int seat) {
    if (!validSeat(seat)) return;
    if (seats[seat]) seats[seat]->setRole(poker::ROLE_DEALER);
    dealerSeat = seat;
}

void GameScene::smallBlindShown(int seat) {
    if (validSeat(seat) && seats[seat]) seats[seat]->setRole(poker::ROLE_SMALL_BLIND);
}

void GameScene::bigBlindShown(int seat) {
    if (validSeat(seat) && seats[seat]) seats[seat]->setRole(poker::ROLE_BIG_BLIND);
}

void GameScene::stackShown(int seat, std::uint64_t stack) {
    if (!validSeat(seat) || !seats[seat]) return;
    seats[seat]->setCash(stack);
    seats[seat]->info.cash = stack;  // the seat's copy of the profile, for what it shows
}

void GameScene::currentSeatShown(int seat) {
    for (poker::PlayerGui* widget : seats) {
        if (widget && widget->getState() != poker::PLAYER_OUT) widget->setState(poker::PLAYER_NORMAL);
    }
    if (validSeat(seat) && seats[seat]) {
        poker::PlayerGui* widget = seats[seat];
        widget->setState(poker::PLAYER_TURN);
        widget->timerListener = this;
        // The human's clock starts with the buttons, not before them.
        if (isHumanSeat(seat)) widget->stopTimer();
    }
}

void GameScene::cardDealt(int seat, int card, bool faceUp, bool last) {
    if (!validSeat(seat)) return;
    if (seat == 0 && cards.holeCards(0).empty()) dealClock = 0;
    if (cards.deal(seat, card, faceUp, layout::SEAT_POSITIONS[dealerSeat].widget, dealClock, [this] { playCardDeal(); })) {
        dealClock = static_cast<float>(static_cast<double>(dealClock) + layout::DEAL_STEP);
    }
    if (!last) return;
    if (unseen()) {
        session->startTurns();
        return;
    }
    runAction(stage::Sequence::create({stage::DelayTime::create(dealClock),
                                       stage::CallFunc::create([this] { cards.fanHumanCards(); }),
                                       stage::CallFunc::create([this] { session->startTurns(); })}));
}

void GameScene::playCardDeal() { SFX::playDeal(); }
void GameScene::playWin() { SFX::playWin(); }

void GameScene::humanToAct(const poker::HumanTurn& turn) {
    disableButtons();
    raiseTagSwitch.clear();
    if (left) return;
    offeredActions = turn.actions;
    turnNumbers = turn.numbers;
    humanTurnOpen = true;
    // Scripts that drive the window wait for this line before they touch the buttons.
    std::string offered;
    for (poker::Action action : turn.actions) {
        if (action >= poker::FOLD && action <= poker::ALL_IN) offered += std::string(" ") + layout::ACTION_WORDS[action];
    }
    stage::log("your turn:%s", offered.c_str());

    const poker::ActionButtonsPlan& plan = turn.plan;
    foldButton->setEnabled(plan.fold);
    checkButton->setEnabled(plan.check);
    callButton->setEnabled(plan.call);
    raiseButton->setEnabled(plan.raise);
    if (plan.raise) {
        raiseButton->setTag(plan.raiseTag);
        setButtonLabel(raiseButton, plan.raiseCaption.c_str(), layout::CAPTION_SCALE);
    }
    if (plan.pickerUsed) {
        picker->setMinValue(plan.pickerMin);
        picker->setMaxValue(plan.pickerMax);
        picker->setValue(plan.pickerValue);
        picker->potValue = plan.potValue;
        picker->callValue = plan.callValue;
        picker->stepValue = turn.numbers.possibleMinBid;
    }
    if (plan.call) setButtonLabel(callButton, plan.callCaption.c_str(), layout::CALL_AMOUNT_SCALE);

    if (poker::PlayerGui* widget = seats[poker::TableSession::kHumanSeat]) {
        widget->timerListener = this;
        if (widget->timerEnabled) widget->startTimer();
    }
}

void GameScene::humanTurnClosed() {
    closeHumanTurn();
    disableButtons();
}

void GameScene::bidShown(int seat, poker::Action action, std::uint64_t amount) {
    if (!validSeat(seat) || action < poker::FOLD || action > poker::ALL_IN) return;
    poker::PlayerGui* widget = seats[seat];
    switch (action) {
        case poker::FOLD:
            if (widget) widget->setState(poker::PLAYER_OUT);
            SFX::playFold();
            break;
        case poker::CALL:
        case poker::BET: SFX::playBet(); break;
        case poker::RAISE: SFX::playRaise(); break;
        case poker::ALL_IN: SFX::playAllIn(); break;
        default: break;
    }
    if (widget) widget->say(layout::ACTION_WORDS[action]);
    if (action == poker::FOLD) {
        cards.fold(seat);
    } else if (action != poker::CHECK) {
        cards.showBid(seat, amount);
    }
}

void GameScene::potsCollected(const std::vector<std::uint64_t>& amounts) {
    if (cards.collectBids()) {
        runAction(stage::Sequence::create(
            {stage::DelayTime::create(layout::POT_SOUND_DELAY), stage::CallFunc::create([this] { playWin(); })}));
    }
    potGui->updatePots(amounts);
}

void GameScene::streetShown(poker::GameState state) {
    if (state >= poker::FLOP && state <= poker::RIVER) showBoardMessage(layout::STAGE_MESSAGES[state]);
}

void GameScene::boardCardsShown(poker::GameState street, const std::vector<int>& shown) {
    SFX::playDeal();
    cards.addBoard(street, shown);
}

void GameScene::handRankShown(int seat, int handType) {
    if (!validSeat(seat) || !seats[seat] || handType < 0 || handType > 8) return;
    seats[seat]->say(layout::HAND_NAMES[handType]);
    seats[seat]->handRank = handType;
}

void GameScene::showBoardMessage(const char* text) {
    boardMessage->stopAllActions();
    boardMessage->setOpacity(255);
    boardMessage->setScale(0);
    boardMessage->setString(text ? text : "");
    reorderChild(boardMessage, static_cast<int>(getChildrenCount()) - 1);
    if (!text || !*text) return;
    boardMessage->runAction(stage::Sequence::create(
        {stage::EaseBackOut::create(stage::ScaleTo::create(layout::BOARD_GROW, 1.0f)),
         stage::DelayTime::create(layout::BOARD_STAY), stage::FadeOut::create(layout::BOARD_FADE)}));
}
