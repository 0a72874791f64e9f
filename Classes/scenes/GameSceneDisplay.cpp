// What a hand shows: roles, turns, the deal, the human's buttons, bets and their labels,
// the end of each betting round, the streets and their cards, and the hand names. The
// timings are zero while the table plays unseen (no-human mode).

#include <algorithm>
#include <string>

#include "sound/SFX.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "table/ActionButtons.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "table/SeatingRules.h"
#include "stage/actions/Actions.h"
#include "stage/base/Log.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/NumberPicker.h"
#include "widgets/PlayerGui.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

// A duration that is zero while the table plays unseen.
float seen(float seconds) { return poker::NO_HUMAN_MODE ? 0.0f : seconds; }

bool validSeat(int seat) { return seat >= 0 && seat < layout::SEAT_COUNT; }

}  // namespace

void GameScene::showDealer(int seat) {
    if (!validSeat(seat)) return;
    if (seats[seat]) seats[seat]->setRole(poker::ROLE_DEALER);
    dealerSeat = seat;
}

void GameScene::showSmallBlind(int seat) {
    if (validSeat(seat) && seats[seat]) seats[seat]->setRole(poker::ROLE_SMALL_BLIND);
}

void GameScene::showBigBlind(int seat) {
    if (validSeat(seat) && seats[seat]) seats[seat]->setRole(poker::ROLE_BIG_BLIND);
}

void GameScene::showCash(int seat, unsigned long long cash) {
    if (validSeat(seat) && seats[seat]) seats[seat]->setCash(cash);
}

void GameScene::showCurrentPlayer(int seat) {
    for (poker::PlayerGui* widget : seats) {
        if (widget && widget->getState() != poker::PLAYER_OUT) widget->setState(poker::PLAYER_NORMAL);
    }
    if (validSeat(seat) && seats[seat]) {
        poker::PlayerGui* widget = seats[seat];
        widget->setState(poker::PLAYER_TURN);
        widget->timerListener = this;
        // The human's clock starts with the buttons, not before them.
        if (game->isHuman(seat)) widget->stopTimer();
    }
    arrivalCheck();
}

void GameScene::arrivalCheck() {
    const float first = static_cast<float>(poker::drawFraction48());
    // The second draw is made only when the first one lets a newcomer come.
    const float second = first > poker::SeatingRules::kArrivalThreshold ? static_cast<float>(poker::drawFraction48()) : 0.0f;
    if (poker::SeatingRules::newcomerArrives(first, second, static_cast<int>(game->players.size()),
                                             Settings::getMaxPlayers())) {
        addRandomPlayer();
    }
}

void GameScene::onPlayerGotCard(int seat, int card, bool last) {
    if (!validSeat(seat)) return;
    poker::Card* sprite = poker::Card::create(card);
    if (sprite) {
        sprite->setPosition(layout::SEAT_POSITIONS[dealerSeat].widget);
        stage::Vec2 target = layout::SEAT_POSITIONS[seat].secondCard;
        if (holeCards[seat].empty()) {
            if (seat == 0) {
                dealClock = 0;
                Settings::statsIncreaseHandPlayed();
            }
            target = layout::SEAT_POSITIONS[seat].firstCard;
        }
        sprite->setOpacity(0);
        addChild(sprite);
        if (game->isHuman(seat)) sprite->rotateNoAnim();
        sprite->runAction(stage::Sequence::create({stage::DelayTime::create(seen(dealClock)),
                                                   stage::CallFunc::create([this] { playCardDeal(); }),
                                                   stage::CallFunc::create([sprite] { sprite->setOpacity(255); }),
                                                   stage::MoveTo::create(seen(layout::DEAL_FLIGHT), target)}));
        dealClock = static_cast<float>(static_cast<double>(dealClock) + layout::DEAL_STEP);
        holeCards[seat].push_back(sprite);
    }
    if (!last) return;
    if (poker::NO_HUMAN_MODE) {
        game->nextTurn();
        return;
    }
    runAction(stage::Sequence::create({stage::DelayTime::create(dealClock),
                                       stage::CallFunc::create([this] { onCardDealEnd(); }),
                                       stage::CallFunc::create([this] { game->nextTurn(); })}));
}

void GameScene::onCardDealEnd() {
    if (holeCards[0].size() != 2) return;
    const float turns[2] = {layout::FAN_FIRST_TURN, layout::FAN_SECOND_TURN};
    for (int i = 0; i < 2; ++i) {
        const stage::Vec2 shift = i == 0 ? stage::Vec2(-layout::FAN_SHIFT.x, 0) : layout::FAN_SHIFT;
        holeCards[0][i]->runAction(stage::Spawn::create({stage::MoveBy::create(layout::FAN_SECONDS, shift),
                                                         stage::RotateBy::create(layout::FAN_SECONDS, turns[i])}));
    }
}

void GameScene::playCardDeal() { SFX::playDeal(); }
void GameScene::playWin() { SFX::playWin(); }

void GameScene::showPlayerButtons(std::vector<poker::Action> actions) {
    disableButtons();
    raiseTagSwitch.clear();
    poker::Player* human = game->getHumanPlayer();
    if (!human || left) return;
    offeredActions = actions;
    humanTurnOpen = true;
    // Scripts that drive the window wait for this line before they touch the buttons.
    std::string offered;
    for (poker::Action action : actions) {
        if (action >= poker::FOLD && action <= poker::ALL_IN) offered += std::string(" ") + layout::ACTION_WORDS[action];
    }
    stage::log("your turn:%s", offered.c_str());

    poker::TurnNumbers turn;
    turn.possibleMinBid = game->getPossibleMinBid();
    turn.humanBid = game->getPlayerBid(human);
    turn.maxBid = game->getMaxBid();
    turn.cash = human->cash;
    turn.totalPot = game->getTotalPot();
    turn.minRaiseTotal = game->getMinRaiseTotal(human);
    const poker::ActionButtonsPlan plan = poker::planActionButtons(actions, turn);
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
        picker->stepValue = game->getPossibleMinBid();
    }
    if (plan.call) setButtonLabel(callButton, plan.callCaption.c_str(), layout::CALL_AMOUNT_SCALE);

    if (poker::PlayerGui* widget = seats[human->id]) {
        widget->timerListener = this;
        if (widget->timerEnabled) widget->startTimer();
    }
}

void GameScene::showBid(int seat, poker::Action action, unsigned long long amount) {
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
        for (poker::Card* card : holeCards[seat]) card->removeFromParent();
        holeCards[seat].clear();
    } else if (action != poker::CHECK) {
        updateBid(seat, amount);
    }
}

void GameScene::updateBid(int seat, unsigned long long amount) {
    if (amount == 0) return;
    poker::BidUi* label = poker::BidUi::create(seat, amount);
    if (!label) return;
    const layout::SeatPoints& points = layout::SEAT_POSITIONS[seat];
    label->setPosition(points.widget);
    auto earlier = std::find_if(roundBids.begin(), roundBids.end(), [seat](poker::BidUi* b) { return b->getSeat() == seat; });
    std::vector<stage::FiniteTimeAction*> steps{stage::MoveTo::create(seen(layout::BET_FLIGHT), points.bet)};
    if (earlier != roundBids.end()) {
        poker::BidUi* old = *earlier;
        roundBids.erase(earlier);
        // The raise flies as the chips added, then shows the new total where the old one lay.
        label->showNewValue(amount > old->getAmount() ? amount - old->getAmount() : amount);
        steps.push_back(stage::CallFunc::create([label] { label->showOriginalValue(); }));
        steps.push_back(stage::CallFunc::create([old] { old->removeFromParent(); }));
    }
    roundBids.push_back(label);
    addChild(label);
    label->runAction(stage::Sequence::create(steps));
}

void GameScene::showPot(std::vector<poker::Pot> pots) {
    if (!roundBids.empty()) {
        runAction(stage::Sequence::create(
            {stage::DelayTime::create(layout::POT_SOUND_DELAY), stage::CallFunc::create([this] { playWin(); })}));
    }
    for (poker::BidUi* label : roundBids) {
        reorderChild(label, static_cast<int>(getChildrenCount()));
        label->runAction(stage::Sequence::create({stage::DelayTime::create(seen(layout::POT_WAIT)),
                                                  stage::MoveTo::create(seen(layout::POT_FLIGHT), layout::POT_POSITION),
                                                  stage::RemoveSelf::create()}));
    }
    roundBids.clear();
    potGui->updatePots(poker::amountsOf(pots));
}

void GameScene::onStateChange(poker::GameState state) {
    if (state >= poker::FLOP && state <= poker::RIVER) showBoardMessage(layout::STAGE_MESSAGES[state]);
}

poker::Card* GameScene::addBoardCard(int card, float x) {
    poker::Card* sprite = poker::Card::create(card);
    if (!sprite) return nullptr;
    sprite->setPosition(x, layout::BOARD_Y);
    addChild(sprite);
    sprite->rotate();
    boardCards.push_back(sprite);
    return sprite;
}

void GameScene::showFlopCards(int card1, int card2, int card3) {
    SFX::playDeal();
    double x = layout::FLOP_X;
    for (int card : {card1, card2, card3}) {
        poker::Card* sprite = addBoardCard(card, static_cast<float>(x));
        const double width = sprite ? sprite->getContentSize().width : 0.0;
        x += layout::FLOP_GAP + width * layout::CARD_SCALE;
    }
}

void GameScene::showTurnCard(int card) {
    SFX::playDeal();
    addBoardCard(card, layout::TURN_X);
}

void GameScene::showRiverCard(int card) {
    SFX::playDeal();
    addBoardCard(card, layout::RIVER_X);
}

void GameScene::showHandRank(int seat, int handType, int) {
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
