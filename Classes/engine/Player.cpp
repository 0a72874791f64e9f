#include "engine/Player.h"

#include <mutex>

#include "engine/GameGlobals.h"
#include "engine/GameInterface.h"
#include "engine/Random48.h"
#include "engine/TurnClock.h"
#include "engine/TurnPolicy.h"
#include "profile/Settings.h"
#include "stage/Log.h"

namespace poker {

Player::Player(GameInterface* game, PlayerType type, unsigned long long cash, int id)
    : game(game), id(id), cash(cash), type(type), clock(&TurnClock::system()), speedSource(&Settings::getGameSpeed) {
    reset();
}

Player::~Player() = default;

void Player::reset() {
    holeCards = StdDeck_CardMask{};
    opponentModel.clear();
    folded = false;
    allIn = false;
}

void Player::addHoleCard(int card) {
    if (handeval::numCards(holeCards) >= 2) STAGE_LOG_ERROR_AT("Classes/engine/Player");
    holeCards = holeCards | handeval::cardMask(card);
}

void Player::makeTurn() {
    speed = speedSource ? speedSource() : GAME_SPEED_NORMAL;
    if (startThread()) return;
    stage::log("can't start thread");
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
    const int think = thinkSeconds(speed, drawFraction48());
    if (!NO_HUMAN_MODE.load()) {
        // Counted from the start of the decision: a slow decision shortens the wait.
        const long long wait = static_cast<long long>(think - elapsed);
        if (wait > 0) clock->sleepSeconds(wait);
    }
    if (timedOut.load()) {
        action = FOLD;
        amount = 0;
    }
    game->onPlayerAction(this, action, amount);
    // The lock is released on return; after it the game may delete this seat at any time.
}

void Player::decideAndAnnounce() {
    Action action = FOLD;
    unsigned long long amount = 0;
    turn(action, amount);
    if (timedOut.load()) {
        action = FOLD;
        amount = 0;
    }
    game->onPlayerAction(this, action, amount);
}

void Player::notifyPlayerAction(Player* actor, Action /*action*/) {
    if (type != COMPUTER || actor == this) return;
    // The weights start uniform for an opponent's first action of the hand.
    // TODO(estimates): the per-action update of the weights.
    opponentModel.try_emplace(actor, kPairWeights, 1.0f);
}

void Player::notifyPlayerLeave(Player* leaving) {
    opponentModel.erase(leaving);
}

void Player::turn(Action& action, unsigned long long& amount) {
    if (policy) {
        policy->decide(*this, action, amount);
        return;
    }
    // Until the seat rates its hand: check when nothing is owed, otherwise fold.
    if (game->getPlayerBid(this) == game->getMaxBid()) {
        action = CHECK;
        amount = game->getPlayerBid(this);
    }
}

}  // namespace poker
