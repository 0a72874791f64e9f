#include "engine/Player.h"

#include <mutex>

#include "engine/BettingPolicy.h"
#include "engine/DrawOuts.h"
#include "engine/StyledPolicy.h"
#include "engine/GameGlobals.h"
#include "engine/GameInterface.h"
#include "engine/HandEstimator.h"
#include "engine/OpponentModel.h"
#include "engine/PreflopTable.h"
#include "profile/Random48.h"
#include "engine/TurnClock.h"
#include "engine/TurnPolicy.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"

namespace poker {

Player::Player(GameInterface* game, PlayerType type, unsigned long long cash, int id)
    : game(game), id(id), cash(cash), type(type), clock(&TurnClock::system()), speedSource(&Settings::getGameSpeed) {
    reset();
}

// The worker goes first: it must not start a turn on a seat that is being taken apart.
Player::~Player() { stopThread(); }

void Player::reset() {
    holeCards = StdDeck_CardMask{};
    opponentModel.clear();
    folded = false;
    allIn = false;
    hurried = false;
}

void Player::hurry() {
    hurried = true;
    if (clock) clock->wakeSleepers();
}

void Player::addHoleCard(int card) {
    if (card < 0 || card >= 52) {
        // Not a card (an empty deck gives -1): nothing to hold.
        STAGE_LOG_ERROR_AT("Classes/engine/Player");
        return;
    }
    if (handeval::numCards(holeCards) >= 2) STAGE_LOG_ERROR_AT("Classes/engine/Player");
    holeCards = holeCards | handeval::cardMask(card);
}

void Player::makeTurn() {
    speed = speedSource ? speedSource() : GAME_SPEED_NORMAL;
    if (startThread()) return;
    if (!runsOnCallingThread()) stage::log("can't start thread");
    // Without a thread the table would wait for this seat forever. The caller is the main
    // thread, which either holds the game lock (inside the tick) or runs while no seat
    // thinks, so the game is stable; the think time is skipped, as the main thread
    // must not sleep.
    decideAndAnnounce();
}

int Player::thinkSeconds(GameSpeed speed, double u) {
    switch (speed) {
        case GAME_SPEED_SLOW: return static_cast<int>(2.0 * u + 8.0);
        case GAME_SPEED_NORMAL: return static_cast<int>(u + 2.0);
        case GAME_SPEED_FAST: return 1;
    }
    return 0;
}

void Player::threadEntry() {
    std::lock_guard<std::mutex> lock(g_mutex);
    timedOut = false;
    const long long started = clock->nowSeconds();
    Action action = FOLD;
    unsigned long long amount = 0;
    turn(action, amount);
    const double elapsed = static_cast<double>(clock->nowSeconds() - started);
    // Drawn even when it is not waited out, so a hurried hand draws the same numbers.
    const int think = thinkSeconds(speed, drawFraction48());
    if (!answerAtOnce.load() && !NO_HUMAN_MODE.load() && !hurried.load()) {
        // Counted from the start of the decision: a slow decision shortens the wait.
        const long long wait = static_cast<long long>(think - elapsed);
        if (wait > 0) clock->sleepSecondsUnlessCut(wait, hurried);
    }
    if (timedOut.load()) {
        action = FOLD;
        amount = 0;
    }
    game->onPlayerAction(this, action, amount);
    // The lock is released on return; after it the game may delete this seat at any time
    // (the worker is then asleep or about to be, and deleting the seat ends it).
}

void Player::decideAndAnnounce() {
    // As on the seat's own thread: a time-out belongs to the turn it happened in.
    timedOut = false;
    Action action = FOLD;
    unsigned long long amount = 0;
    turn(action, amount);
    if (timedOut.load()) {
        action = FOLD;
        amount = 0;
    }
    game->onPlayerAction(this, action, amount);
}

void Player::notifyPlayerAction(Player* actor, Action action) {
    if (type != COMPUTER || actor == this || !isActive()) return;
    // The weights start uniform for an opponent's first action of the hand.
    opponentModel[actor].apply(action);
}

void Player::notifyPlayerLeave(Player* leaving) {
    opponentModel.erase(leaving);
}

void Player::turn(Action& action, unsigned long long& amount) {
    if (policy) {
        policy->decide(*this, action, amount);
        return;
    }
    BettingSituation situation;
    situation.activePlayers = game->countActivePlayers();
    situation.street = game->getGameState();
    situation.strength = situation.street == PREFLOP ? PreflopTable::strengthPreflop(holeCards)
                                                     : calcEffectiveHandStrength();
    situation.maxBid = game->getMaxBid();
    situation.myBid = game->getPlayerBid(this);
    situation.potOdds = calcPotOdds(situation.maxBid, game->getTotalPot());
    situation.dice = BettingPolicy::rollDice();
    situation.cash = cash;
    situation.minBid = game->getPossibleMinBid();
    situation.minRaiseTotal = game->getMinRaiseTotal(this);
    situation.mayRaise = game->mayRaise(this);
    if (style && !style->classic) {
        situation.totalPot = game->getTotalPot();
        std::vector<int> activeSeats;
        for (Player* seat : game->getActivePlayers()) activeSeats.push_back(seat->id);
        situation.seatsBehind = StyledPolicy::seatsActingAfter(id, game->getButtonSeat(), activeSeats);
        situation.drawOuts = DrawOuts::count(holeCards, game->getBoardCards());
        StyledPolicy::decide(*style, situation, &drawFraction48, action, amount);
        return;
    }
    BettingPolicy::decide(situation, action, amount);
}

const HandEstimator& Player::estimator() {
    const StdDeck_CardMask board = game->getBoardCards();
    if (!estimator_ || estimator_->holeCards() != holeCards || estimator_->board() != board) {
        estimator_.emplace(holeCards, board);
    }
    return *estimator_;
}

double Player::calcHandStrength(Player* opponent) {
    const OpponentWeights* weights = opponent ? opponentModel.find(opponent) : nullptr;
    return estimator().bandStrength(weights);
}

void Player::calcHandPotential(double& positive, double& negative) {
    estimator().handPotential(game->getGameState(), positive, negative);
}

double Player::calcEffectiveHandStrength() {
    const HandEstimator& estimator = this->estimator();
    // Every opponent in the model counts, folded ones included; the pairs' standing is
    // found once and shared by all of them.
    decisionWeights_.clear();
    for (const auto& entry : opponentModel) decisionWeights_.push_back(&entry.second);
    const double hs = estimator.meanBandStrength(decisionWeights_);
    double positive = 0.0;
    double negative = 0.0;
    if (speed == GAME_SPEED_SLOW) estimator.handPotential(game->getGameState(), positive, negative);
    return hs + (1 - hs) * positive;
}

double Player::calcPotOdds(unsigned long long bet, unsigned long long pot) {
    return BettingPolicy::potOdds(bet, pot);
}

}  // namespace poker
