// The session's lifetime, the human's moves, settings and the reads of its seats.

#include "table/TableSession.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"

namespace poker {

namespace {

// Caps the blind at the largest int, so narrowing cannot turn it negative: 3000000000 becomes
// 2147483647.
int constructorBlind(std::uint64_t bigBlind) {
    constexpr std::uint64_t kMost = 0x7fffffff;
    return static_cast<int>(std::min(bigBlind, kMost));
}

}  // namespace

// The game's blind is read from options_, as the parameter has been moved from, so options_ must
// be declared before game_ in the class. A big blind of 0 means the minimum bid from the settings.
TableSession::TableSession(TableView& view, Options options, stage::Scheduler& scheduler)
    : view_(view),
      options_(std::move(options)),
      game_(stage::make<Game>(this, kSeats,
                              constructorBlind(options_.bigBlind ? options_.bigBlind : Settings::getMinimumBid()),
                              scheduler)) {
    // Without a roster neither statistics nor history are kept, even when keepHistory is set.
    if (options_.roster) {
        recorder_.addObserver(humanStats_);
        recorder_.addObserver(opponentStats_);
    }
    if (options_.roster && options_.keepHistory) {
        history_ = std::make_unique<TableHistory>(GameStore::hands());
        addObserver(history_->observer());
    }
}

TableSession::~TableSession() {
    // A table that goes without being left still hands its opponents back.
    releaseAll();
    if (!game_) return;
    // The game may outlive the session while a seat still thinks; it must not call back
    // into a session that has gone. Its tick runs again (a paused table) to let the
    // queued answers go.
    game_->resume();
    game_.leak()->detachDisplayAndRelease();
}

// ---- the human's moves ----

Player* TableSession::human() const {
    if (!game_) return nullptr;
    return game_->getHumanPlayer();
}

// ALL_IN is not looked up itself: it counts as offered when a bet or a raise is. Without an open
// turn nothing is offered.
bool TableSession::isOffered(Action action) const {
    if (!humanTurn_) return false;
    const std::vector<Action>& offered = humanTurn_->actions;
    auto has = [&offered](Action a) { return std::find(offered.begin(), offered.end(), a) != offered.end(); };
    if (action == ALL_IN) return has(BET) || has(RAISE);
    return has(action);
}

// All checks come before the turn is closed, so a refused move leaves it open. Closing it before
// the game is told means a second tap on the same turn finds nothing offered and returns false.
bool TableSession::send(Action action, std::uint64_t amount) {
    if (left_ || !isOffered(action)) return false;
    Player* seat = human();
    if (!seat || game_->current != seat) return false;
    closeHumanTurn();
    switch (action) {
        case FOLD:
            humanFoldSent_ = true;
            game_->humanFold();
            break;
        case CHECK: game_->humanCheck(); break;
        case CALL: game_->humanCall(); break;
        case BET: game_->humanBet(amount); break;
        case RAISE: game_->humanRaise(amount); break;
        case ALL_IN: game_->humanAllIn(amount); break;
    }
    return true;
}

bool TableSession::fold() { return send(FOLD, 0); }
bool TableSession::check() { return send(CHECK, 0); }
bool TableSession::call() { return game_ && send(CALL, game_->getMaxBid()); }

bool TableSession::raiseTo(std::uint64_t total) {
    if (!humanTurn_) return false;
    // When neither a bet nor a raise is offered this picks RAISE, which send() then refuses.
    return send(isOffered(BET) ? BET : RAISE, total);
}

bool TableSession::allIn() {
    Player* seat = human();
    if (!seat) return false;
    // The amount is the total for the round, not just the chips added: 800 left with 200 already
    // bid gives 1000.
    return send(ALL_IN, seat->cash + game_->getPlayerBid(seat));
}

// A computer player is only marked as timed out here. For the human the move is made at once: a
// check when offered, otherwise a fold. The flag is set before the move goes out, so it already
// holds while the game handles it, and is taken back if the move is refused.
bool TableSession::timerRanOut() {
    if (!game_ || left_) return false;
    Player* current = game_->current;
    if (!current) return false;
    if (current->type == COMPUTER) {
        current->timedOut = true;
        return true;
    }
    timedOut_ = true;
    const bool sent = isOffered(CHECK) ? check() : fold();
    if (!sent) timedOut_ = false;
    return sent;
}

void TableSession::closeHumanTurn() {
    if (!humanTurn_) return;
    // The turn is cleared before the view hears of it, so a view that asks during the call finds
    // no move offered.
    humanTurn_.reset();
    view_.humanTurnClosed();
}

// A fold the human has sent counts at once, before the game's tick applies it.
bool TableSession::canSkipHand() const {
    const Player* seat = human();
    return !left_ && !noHumanMode_ && recorder_.inHand() && seat && (seat->folded || humanFoldSent_);
}

bool TableSession::skipHand() {
    if (!canSkipHand()) return false;
    // Repeated calls hurry the hand again but log it only the first time.
    if (!skipping_) stage::log("skip: hand %lld", handsDealt_);
    skipping_ = true;
    game_->hurryHand();
    return true;
}

// Leaving stops the game before anything is stored, so nothing it had queued can seat or
// pay anybody after the profiles are written.
void TableSession::leave() {
    // Leaving twice does nothing the second time. Storing happens while the game is still held,
    // because stackOf() reads the live stack from it and falls back to the profile's cash once it
    // is gone.
    if (left_) return;
    closeHumanTurn();
    endHand(false, false);
    storeAndReleaseAll();
    left_ = true;
    updateGetChips();
    if (!game_) return;
    game_->resume();
    game_.leak()->detachDisplayAndRelease();
}

// ---- chips and settings ----

void TableSession::reloadHumanProfile() {
    if (!options_.roster || !profiles_[kHumanSeat]) return;
    const PlayerInfo stored = PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    profiles_[kHumanSeat] = stored;
    // Replacing the profile is not enough: during play stackOf() reads the player's stack in the
    // game, so that is set as well.
    setStack(kHumanSeat, stored.cash);
    view_.humanProfileChanged(stored);
    updateGetChips();
}

void TableSession::applySettings(int handsPlayedBefore) {
    if (!options_.roster) return;
    const PlayerInfo stored = PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    std::optional<PlayerInfo>& seated = profiles_[kHumanSeat];
    if (seated) {
        // A drop in hands played, score or level is taken as a reset of the human's record, for
        // example 40 hands before and 0 now. The stored chips are then only noted in resetChips_;
        // the stack in play is left alone here.
        const bool reset = Settings::statsHandsPlayed() < handsPlayedBefore || stored.score < seated->score ||
                           stored.level < seated->level;
        if (reset) resetChips_ = stored.cash;
        seated->name = stored.name;
        seated->level = stored.level;
        seated->score = stored.score;
        seated->scoreNextLevel = stored.scoreNextLevel;
        if (seated->avatar != Settings::getAvatar()) view_.tableMessage(TableMessage::AVATAR_CHANGED);
    }
    // A seated human is shown with the live stack through profileOf(), not with the cash as
    // stored.
    view_.humanProfileChanged(seated ? *profileOf(kHumanSeat) : stored);
    // Automatic refill may have been switched on: the refill then comes with the deal.
    updateGetChips();
}

void TableSession::setNoHumanMode(bool on) {
    noHumanMode_ = on;
    if (game_) {
        // This reaches only the players in the game at this moment.
        for (Player* seat : game_->players) seat->answerAtOnce = on;
    }
    view_.noHumanModeChanged(on);
}

void TableSession::pause() {
    if (game_) game_->pause();
}

void TableSession::resume() {
    if (game_) game_->resume();
}

// ---- reads ----

std::vector<int> TableSession::seatNumbers() const {
    std::vector<int> seats;
    for (int n = 0; n < kSeats; ++n) {
        if (profiles_[static_cast<size_t>(n)]) seats.push_back(n);
    }
    return seats;
}

// The range test must come first, since the seat number is then used as an index into profiles_.
bool TableSession::isSeated(int seat) const { return seat >= 0 && seat < kSeats && profiles_[static_cast<size_t>(seat)]; }

std::optional<PlayerInfo> TableSession::profileOf(int seat) const {
    if (!isSeated(seat)) return std::nullopt;
    PlayerInfo info = *profiles_[static_cast<size_t>(seat)];
    // The copy gets the live stack, as the cash in the profile can lag behind play.
    info.cash = stackOf(seat);
    return info;
}

std::uint64_t TableSession::stackOf(int seat) const {
    if (!isSeated(seat)) return 0;
    if (!game_) return profiles_[static_cast<size_t>(seat)]->cash;  // left: as stored
    const Player* player = game_->getPlayer(seat);
    return player ? player->cash : 0;
}

double TableSession::draw() const { return options_.draw ? options_.draw() : drawFraction48(); }

GameState TableSession::street() const { return game_ ? game_->state : PREFLOP; }

}  // namespace poker
