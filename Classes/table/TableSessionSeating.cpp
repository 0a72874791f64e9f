// Seating: who sits down, leaves, sits out or is refilled before each deal, newcomers
// during a hand, the deal itself, and the profiles stored or handed back when the table
// goes.

#include <algorithm>
#include <ctime>

#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"
#include "table/Experience.h"
#include "table/SeatingRules.h"
#include "table/TableSession.h"

namespace poker {

namespace {

// Decides who sits at the table and starts each hand. Before a deal, dealNextHand passes one list
// of free seats and one count through its steps: opponents stay or leave, the human is prepared or
// seated, and a nearly empty table is filled. The list and the count must change together with the
// seats. A taken seat has both an engine player and an entry in profiles_, which seat and unseat
// set and clear as a pair. During a hand arrivalCheck may add a player, and at the end the
// identities go back to the roster once, guarded by released_.
constexpr int kSeatingAttempts = 1000;

void takeSeat(std::vector<int>& free, int seat) { free.erase(std::remove(free.begin(), free.end(), seat), free.end()); }

// Needs a list that is not empty, or the upper bound would be -1; both callers check first.
int pick(const std::vector<int>& free) {
    return free[static_cast<std::size_t>(random<int>(0, static_cast<int>(free.size()) - 1))];
}

// The human hands back its number only: its avatar was never counted among the opponents',
// and taking it off the count could free an opponent's claim on the same picture.
PlayerInfo releasedIdentity(const PlayerInfo& info) {
    if (info.ai) return info;
    PlayerInfo human = info;
    human.avatar = -1;
    return human;
}

}  // namespace

// Returns null and changes nothing when the game is gone or the seat is taken or out of range. The
// view is not told here: the callers do it, since they know whether the player sits out.
Player* TableSession::seat(int seat, const PlayerInfo& profile) {
    if (!game_ || seat < 0 || seat >= kSeats || profiles_[static_cast<size_t>(seat)]) {
        stage::log("table: seat %d cannot be taken", seat);
        return nullptr;
    }
    Player* player = game_->addPlayer(profile.ai ? COMPUTER : HUMAN, profile.cash, seat);
    if (options_.speed) player->speedSource = options_.speed;
    player->answerAtOnce = noHumanMode_;
    if (profile.ai) {
        const OpponentsMode mode = options_.opponents ? *options_.opponents : Settings::getOpponents();
        player->style = &PlayingStyles::forProfile(profile.style, mode == OPPONENTS_MIXED);
    }
    // This entry marks the seat as taken, so it is set once the engine has its player.
    profiles_[static_cast<size_t>(seat)] = profile;
    return player;
}

bool TableSession::seatPlayer(int seat, const PlayerInfo& profile) {
    if (!this->seat(seat, profile)) return false;
    view_.seatTaken(SeatShown{seat, profile, false});
    return true;
}

void TableSession::refillSeat(int seat, std::uint64_t stack) { setStack(seat, stack); }

void TableSession::unseat(int seat) {
    if (!isSeated(seat)) return;
    // Taken while the engine still has the player, whose stack goes into the profile that is
    // saved.
    const PlayerInfo leaving = Experience::leavingProfile(*profileOf(seat));
    if (options_.roster) {
        PlayersBuilder::getInstance()->save(leaving);
        PlayersBuilder::getInstance()->setPlayerUnused(leaving);
    }
    game_->removePlayer(game_->getPlayer(seat));
    profiles_[static_cast<size_t>(seat)].reset();
    view_.seatLeft(seat);
}

void TableSession::setStack(int seat, std::uint64_t stack) {
    Player* player = game_ ? game_->getPlayer(seat) : nullptr;
    if (!player) return;
    // Set before the store below, which saves the engine's stack.
    player->cash = stack;
    view_.stackShown(seat, stack);
    storeIfHuman(seat);
}

int TableSession::seatsThatCanPlay() const {
    int n = 0;
    for (const Player* p : game_->players) n += !p->folded && p->cash > 0 ? 1 : 0;
    return n;
}

bool TableSession::dealNextHand() {
    if (left_ || !game_) return false;
    endHand(false, false);  // a hand still open (none normally) is closed first
    closeHumanTurn();
    pendingWinners_.clear();
    skipping_ = false;
    humanFoldSent_ = false;
    // Comes before the seating steps, which fold a human who sits out; a later reset could undo
    // that.
    game_->resetPlayers();
    view_.handStarting();
    if (options_.roster) {
        std::vector<int> free = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        int seated = 0;
        keepOrUnseatPlayers(free, seated);
        seatHumanIfAbsent(free, seated);
        // Opponents are added in bulk only here; a table with more players gains them one at a
        // time through arrivalCheck.
        if (seated == 1 || game_->getActivePlayers().size() <= 1) fillEmptyTable(free, seated);
    }
    // Counted after seating, because a human with no chips may be seated and still unable to play.
    if (seatsThatCanPlay() < 2) {
        updateGetChips();
        // A normal wait, not a fault: the table seats again when the view retries.
        if (!loggedWaiting_) stage::log("waiting for players: %d seat can play", seatsThatCanPlay());
        loggedWaiting_ = true;
        view_.tableMessage(TableMessage::WAITING_FOR_PLAYERS);
        return false;
    }
    loggedWaiting_ = false;
    updateGetChips();
    startHand();
    return true;
}

void TableSession::keepOrUnseatPlayers(std::vector<int>& free, int& seated) {
    for (Player* player : game_->getActivePlayers()) {
        if (player->type == COMPUTER) {
            // An opponent with no chips uses up no random draw.
            const double leaveDraw = player->cash == 0 ? 0.0 : draw();
            if (SeatingRules::opponentLeaves(player->cash, leaveDraw)) {
                unseat(player->id);
                continue;
            }
        }
        ++seated;
        takeSeat(free, player->id);
        if (player->type == HUMAN) prepareHuman(player);
    }
}

// A statistics reset's chips, then a refill or a seat out for an empty stack.
void TableSession::prepareHuman(Player* human) {
    // Comes before the test for an empty stack: a human at 0 with a reset to 5000 plays on with
    // 5000, with no refill or seat out.
    if (resetChips_) {
        setStack(human->id, *resetChips_);
        resetChips_.reset();
    }
    if (human->cash != 0) return;
    if (Settings::isAutoRefill()) {
        refillHuman();
        return;
    }
    human->folded = true;
    view_.seatSitsOut(human->id);
}

void TableSession::seatHumanIfAbsent(std::vector<int>& free, int& seated) {
    Player* present = human();
    if (!present && !free.empty() && !isSeated(kHumanSeat)) {
        PlayerInfo profile;
        if (!PlayersBuilder::getInstance()->buildHumanPlayer(profile)) return;
        Player* player = seat(kHumanSeat, profile);
        if (!player) return;
        view_.seatTaken(SeatShown{kHumanSeat, profile, false});
        ++seated;
        takeSeat(free, kHumanSeat);
        if (noHumanMode_) {
            // The human keeps its seat while the table plays unseen but is not counted among those
            // who can play.
            player->folded = true;
            view_.seatSitsOut(kHumanSeat);
        }
    } else if (present && present->cash == 0 && !Settings::isAutoRefill() && !freeChipsDeclined_) {
        view_.freeChipsOffered(profiles_[kHumanSeat] ? profiles_[kHumanSeat]->level : 1);
    }
}

void TableSession::fillEmptyTable(std::vector<int>& free, int seated) {
    Player* present = human();
    const bool humanSitsOut = !present || present->folded;
    const SeatingRules::Range range = SeatingRules::opponentsToAdd(humanSitsOut, static_cast<int>(free.size()), seated,
                                                                   Settings::getMaxPlayers());
    // An empty range means nobody is added, and random is not asked for a number in it.
    int wanted = range.empty() ? 0 : random<int>(range.low, range.high);
    const std::uint64_t reference = present ? present->cash : 0;
    // A failed build or seating uses up an attempt but leaves wanted as it is, so the loop ends
    // even if the roster has nobody to give.
    for (int attempt = 0; attempt < kSeatingAttempts && !free.empty() && wanted > 0; ++attempt) {
        const int chosen = pick(free);
        PlayerInfo profile;
        if (!PlayersBuilder::getInstance()->buildRandomAI(profile, reference)) continue;
        if (!seat(chosen, profile)) {
            // The identity was drawn from the roster but got no seat, so it is handed back.
            PlayersBuilder::getInstance()->setPlayerUnused(profile);
            continue;
        }
        view_.seatTaken(SeatShown{chosen, profile, false});
        takeSeat(free, chosen);
        --wanted;
    }
}

// Every turn may bring a newcomer, who sits the rest of the hand out.
void TableSession::arrivalCheck() {
    // Without the roster no draw is made, so the caller's sequence of draws is not disturbed.
    if (!options_.roster) return;
    const float first = static_cast<float>(draw());
    // The second draw is made only when the first one lets a newcomer come.
    const float second = first > SeatingRules::kArrivalThreshold ? static_cast<float>(draw()) : 0.0f;
    if (SeatingRules::newcomerArrives(first, second, static_cast<int>(game_->players.size()),
                                      Settings::getMaxPlayers())) {
        seatNewcomer();
    }
}

void TableSession::seatNewcomer() {
    if (!options_.roster || !game_ || left_) return;
    std::vector<int> free;
    for (int n = 0; n < kSeats; ++n) {
        if (!isSeated(n)) free.push_back(n);
    }
    if (free.empty()) return;
    const int chosen = pick(free);
    Player* present = human();
    PlayerInfo profile;
    if (!PlayersBuilder::getInstance()->buildRandomAI(profile, present ? present->cash : 0)) return;
    Player* player = seat(chosen, profile);
    if (!player) {
        PlayersBuilder::getInstance()->setPlayerUnused(profile);
        return;
    }
    // Folded before the view is told, and so left out of the hand until a later deal.
    player->folded = true;
    view_.seatTaken(SeatShown{chosen, profile, true});
}

void TableSession::startHand() {
    game_->minBid = options_.bigBlind ? options_.bigBlind : Settings::getMinimumBid();
    // Cleared before newDeal, whose role callbacks fill in the seats.
    starting_ = HandStarted{};
    starting_.handNumber = ++handsDealt_;
    starting_.startedAt = static_cast<std::int64_t>(std::time(nullptr));
    starting_.bigBlind = game_->minBid;
    starting_.smallBlind = game_->minBid / 2;
    Player* present = human();
    // A hand the human sits out does not count as played.
    if (options_.roster && present && !present->folded) Settings::statsIncreaseHandPlayed();
    // Set only around newDeal: showBigBlind opens the hand's record under it, and showBid passes
    // it on to mark the blinds.
    dealing_ = true;
    game_->newDeal();
    dealing_ = false;
}

void TableSession::storeAndReleaseAll() {
    if (released_) return;
    // From here store() refuses to save, so the loop below saves directly and a second call does
    // nothing.
    released_ = true;
    for (int n : seatNumbers()) {
        PlayerInfo info = *profileOf(n);
        // Leaves the final stack in the kept profile too.
        profiles_[static_cast<size_t>(n)]->cash = info.cash;
        if (!options_.roster) continue;
        if (info.ai) info = Experience::leavingProfile(info);
        PlayersBuilder::getInstance()->save(info);
        PlayersBuilder::getInstance()->setPlayerUnused(releasedIdentity(info));
    }
    // One flush after all the saves, not one for each seat.
    if (options_.roster) GameStore::get().flush();
}

// Hands the identities back without saving a profile. It shares released_ with storeAndReleaseAll,
// so whichever runs first is the only one to act.
void TableSession::releaseAll() {
    if (released_) return;
    released_ = true;
    if (!options_.roster) return;
    for (int n : seatNumbers()) {
        const PlayerInfo& info = *profiles_[static_cast<size_t>(n)];
        if (info.id > 0) PlayersBuilder::getInstance()->setPlayerUnused(info);
    }
}

}  // namespace poker
