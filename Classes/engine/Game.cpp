#include "engine/Game.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "engine/WinningCombination.h"
#include "profile/ChipSum.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"

namespace poker {

namespace {

constexpr const char* kSource = "Classes/engine/Game";
// Seats one deck can serve: two hole cards each and five for the board.
constexpr size_t kMaxSeatsDealt = (52 - 5) / 2;

bool isCard(int card) { return card >= 0 && card < 52; }

std::vector<Player*> sortedById(const std::vector<Player*>& players) {
    std::vector<Player*> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Player* a, const Player* b) { return a->id < b->id; });
    return sorted;
}

}  // namespace

Game::Game(GuiInterface* gui, int maxPlayers, int bigBlind, stage::Scheduler& scheduler)
    : gui(gui),
      maxPlayers(maxPlayers),
      minBid(static_cast<unsigned long long>(static_cast<long long>(bigBlind))),
      scheduler_(scheduler) {
    raises_.openRound(minBid);
    scheduler_.scheduleUpdate(this, 0, false);
}

Game::~Game() {
    stage::log("destroy game");
    players.clear();
    seats_.clear();
}

// ---- GameInterface ----

StdDeck_CardMask Game::getBoardCards() { return board; }

GameState Game::getGameState() { return state; }

void Game::onPlayerAction(Player* player, Action action, unsigned long long amount) {
    for (Player* seat : players) seat->notifyPlayerAction(player, action);
    if (answersAtOnce_ && !gui) return;  // the table has gone: nothing to apply it to
    pendingActions.push_back(Bid{player, action, amount});
    // A turn decided on this thread while answers are being applied (a seat without a
    // worker) joins the queue, so the hand does not recurse a turn deeper each time.
    if (answersAtOnce_ && !applyingAnswers_) applyQueuedAnswers();
}

void Game::applyQueuedAnswers() {
    applyingAnswers_ = true;
    while (!pendingActions.empty()) {
        const Bid bid = pendingActions.front();
        pendingActions.pop_front();
        if (gui) applyAnswer(bid);
    }
    applyingAnswers_ = false;
}

unsigned long long Game::getTotalPot() {
    unsigned long long total = 0;
    for (const Pot& pot : pots) total = addChips(total, pot.amount);
    for (const Bid& bid : bids) total = addChips(total, bid.amount);
    return total;
}

unsigned long long Game::getMaxBid() {
    unsigned long long max = 0;
    for (const Bid& bid : bids) max = std::max(max, bid.amount);
    return max;
}

unsigned long long Game::getPlayerBid(Player* player) {
    for (const Bid& bid : bids) {
        if (bid.player == player) return bid.amount;
    }
    return 0;
}

std::vector<Player*> Game::getActivePlayers() {
    std::vector<Player*> active;
    for (Player* seat : players) {
        if (seat->isActive()) active.push_back(seat);
    }
    return active;
}

size_t Game::activeSeatCount() const {
    return static_cast<size_t>(std::count_if(players.begin(), players.end(), [](const Player* seat) { return seat->isActive(); }));
}

unsigned long long Game::getPossibleMinBid() { return minBid; }

unsigned long long Game::getMinRaiseTotal(Player* player) {
    const unsigned long long smallest = raises_.smallestRaiseTotal(getMaxBid());
    if (!player) return smallest;
    const unsigned long long mine = getPlayerBid(player);
    return player->cash < smallest - std::min(smallest, mine) ? mine + player->cash : smallest;
}

bool Game::mayRaise(Player* player) { return raises_.mayRaise(player, getMaxBid()); }

// ---- lifetime ----

void Game::pause() { scheduler_.pauseTarget(this); }

void Game::resume() { scheduler_.resumeTarget(this); }

void Game::detachDisplayAndRelease() {
    if (answersAtOnce_) {
        // The seats' workers read the display under the lock.
        std::lock_guard<std::mutex> lock(g_mutex);
        gui = nullptr;
    } else {
        gui = nullptr;
    }
    // Held through the call: without a registered tick the caller's reference may be the
    // last one.
    stage::Ref<Game> self(this);
    release();
    if (!scheduler_.isUpdateScheduled(this)) {
        // No tick will run again (the engine was reset under the table): the answers still
        // queued hold references only the tick would drop, so they go here.
        std::lock_guard<std::mutex> lock(g_mutex);
        for (std::size_t n = pendingActions.size(); n > 0; --n) release();
        pendingActions.clear();
        return;
    }
    // Only the tick's reference and ours left: nothing else needs the game.
    if (referenceCount() == 2) scheduler_.unscheduleUpdate(this);
}

// ---- seats ----

Player* Game::addPlayer(PlayerType type, unsigned long long cash, int id) {
    seats_.push_back(std::make_unique<Player>(this, type, cash, id));
    players.push_back(seats_.back().get());
    return players.back();
}

void Game::resetPlayers() {
    for (Player* seat : players) seat->reset();
}

void Game::removePlayer(Player* player) {
    auto it = std::find(players.begin(), players.end(), player);
    if (it == players.end()) return;
    auto owner = std::find_if(seats_.begin(), seats_.end(), [player](const auto& seat) { return seat.get() == player; });
    std::unique_ptr<Player> leaving = std::move(*owner);
    seats_.erase(owner);
    players.erase(it);
    for (Player* seat : players) seat->notifyPlayerLeave(player);
    // The records of the last hand must not keep the seat; the button keeps its number.
    if (dealer == player) dealer = nullptr;
    if (bigBlind == player) bigBlind = nullptr;
    if (smallBlind == player) smallBlind = nullptr;
    if (current == player) current = nullptr;
}

Player* Game::getPlayer(int id) {
    for (Player* seat : players) {
        if (seat->id == id) return seat;
    }
    return nullptr;
}

bool Game::isHuman(int id) {
    Player* seat = getPlayer(id);
    return seat && seat->type != COMPUTER;
}

Player* Game::getHumanPlayer() {
    for (Player* seat : players) {
        if (seat->type != COMPUTER) return seat;
    }
    return nullptr;
}

Player* Game::isAllPlayersFoldExceptOne() {
    Player* standing = nullptr;
    for (Player* seat : players) {
        if (seat->folded) continue;
        if (standing) return nullptr;
        standing = seat;
    }
    return standing;
}

Player* Game::findNextPlayer(Player* from) { return findNextPlayerAfter(from ? from->id : -1); }

Player* Game::findNextPlayerAfter(int seat) {
    // The lowest active seat number above `seat`, else the lowest at all; of two seats with
    // one number the first in the list, as a stable sort by number would give.
    Player* above = nullptr;
    Player* lowest = nullptr;
    for (Player* p : players) {
        if (!p->isActive()) continue;
        if (p->id > seat) {
            if (!above || p->id < above->id) above = p;
        } else if (!lowest || p->id < lowest->id) {
            lowest = p;
        }
    }
    return above ? above : lowest;
}

void Game::switchToNextPlayer() {
    current = findNextPlayer(current);
    if (!current) {
        STAGE_LOG_ERROR_AT(kSource);
        return;
    }
    if (gui) gui->showCurrentPlayer(current->id);
}

// ---- a hand ----

int Game::getButtonSeat() {
    return dealer ? dealer->id : dealerSeat_;
}

void Game::newDeal() {
    clearHand();
    int satOut = 0;
    const std::vector<Player*> inHand = seatsDealtIn(satOut);
    // More seats than one deck can serve: the highest seat numbers sit out, one line each.
    for (; satOut > 0; --satOut) STAGE_LOG_ERROR_AT(kSource);
    headsUp = inHand.size() == 2;
    if (!placeButtonAndBlinds()) {
        // Nobody to deal to: the table has to seat players first.
        STAGE_LOG_ERROR_AT(kSource);
        return;
    }
    postBlinds();
    dealHoleCards(inHand);
    if (gui) {
        for (Player* seat : players) gui->showCash(seat->id, seat->cash);
    }
}

void Game::clearHand() {
    pots.clear();
    pots.push_back(Pot{});
    potResults_.clear();
    deck.reset();
    board = StdDeck_CardMask{};
    bids.clear();
    raises_.openRound(minBid);
    state = PREFLOP;
}

std::vector<Player*> Game::seatsDealtIn(int& satOut) {
    // A seat without chips cannot post or call anything; it sits the hand out.
    for (Player* seat : players) {
        if (seat->cash == 0) seat->folded = true;
    }
    std::vector<Player*> inHand;
    for (Player* seat : sortedById(players)) {
        if (seat->folded) continue;
        if (inHand.size() == kMaxSeatsDealt) {
            ++satOut;
            seat->folded = true;
            continue;
        }
        inHand.push_back(seat);
    }
    return inHand;
}

bool Game::placeButtonAndBlinds() {
    dealer = findNextPlayerAfter(dealerSeat_);
    if (!dealer) {
        smallBlind = bigBlind = current = nullptr;
        return false;
    }
    dealerSeat_ = dealer->id;
    if (headsUp) {
        smallBlind = dealer;
        bigBlind = findNextPlayer(dealer);
        current = dealer;
    } else {
        smallBlind = findNextPlayer(dealer);
        bigBlind = findNextPlayer(smallBlind);
        current = findNextPlayer(bigBlind);
    }
    if (gui) {
        gui->showCurrentPlayer(current->id);
        gui->showDealer(dealer->id);
        gui->showSmallBlind(smallBlind->id);
        gui->showBigBlind(bigBlind->id);
    }
    return true;
}

void Game::postBlinds() {
    applyBid(Bid{smallBlind, BET, minBid / 2}, false);
    applyBid(Bid{bigBlind, BET, minBid}, false);
    // A blind that took a whole stack leaves that seat unable to act: the turn passes on.
    if (!current->isActive()) {
        current = findNextPlayer(current);
        if (current && gui) gui->showCurrentPlayer(current->id);
    }
}

void Game::dealHoleCards(const std::vector<Player*>& inHand) {
    // A card the deck could not give (it logs that) is neither held nor shown; the display
    // still hears which card is the last, since the table starts the first turn on it.
    std::vector<std::pair<Player*, int>> dealt;
    for (int round = 0; round < 2; ++round) {
        for (Player* seat : inHand) {
            const int card = deck.pop_card();
            if (!isCard(card)) continue;
            seat->addHoleCard(card);
            dealt.emplace_back(seat, card);
        }
    }
    if (!gui) return;
    for (size_t i = 0; i < dealt.size(); ++i) {
        gui->onPlayerGotCard(dealt[i].first->id, dealt[i].second, i + 1 == dealt.size());
    }
}

std::vector<Action> Game::allowedActions(Player* seat) {
    const unsigned long long max = getMaxBid();
    const unsigned long long mine = getPlayerBid(seat);
    const unsigned long long stack = seat->cash;
    std::vector<Action> actions;
    if (max == 0 && mine == 0) {
        actions = {FOLD, CHECK, BET};
    } else if (max != 0 && mine == max) {
        actions = {FOLD, CHECK, RAISE};
    } else {
        actions.push_back(FOLD);
        if (stack >= max - mine) actions.push_back(CALL);
        actions.push_back(RAISE);
    }
    // No chips, or only a call left to it (a short all-in did not reopen the betting): a
    // seat that cannot cover the call keeps RAISE, its way to go all in for less.
    if (stack == 0 || (!mayRaise(seat) && stack >= max - std::min(max, mine))) {
        auto raise = std::find(actions.begin(), actions.end(), RAISE);
        if (raise != actions.end()) actions.erase(raise);
    }
    return actions;
}

void Game::nextTurn() {
    if (!current && !dealer) {
        // No hand was dealt (newDeal found nobody to deal to): there is nothing to play.
        STAGE_LOG_ERROR_AT(kSource);
        return;
    }
    if (!current) {
        // Everybody is all in from the blinds: nobody can act, the hand runs out.
        stage::log("no active players");
        closeRound(isAllPlayersFoldExceptOne());
        showdown();
        return;
    }
    if (current->type == COMPUTER) {
        // The answer's reference, dropped by the tick that handles it.
        if (!answersAtOnce_) retain();
        current->makeTurn();
        return;
    }
    if (gui) gui->showPlayerButtons(allowedActions(current));
}

void Game::announceHuman(Action action, unsigned long long amount) {
    if (answersAtOnce_) {
        // Applied here, on the caller's thread: the lock keeps the seats it asks next from
        // answering before this answer's steps are done. No seat thinks on a human's turn.
        std::lock_guard<std::mutex> lock(g_mutex);
        onPlayerAction(current, action, amount);
        return;
    }
    retain();
    onPlayerAction(current, action, amount);
}

void Game::humanCall() { announceHuman(CALL, getMaxBid()); }
void Game::humanCheck() { announceHuman(CHECK, 0); }
void Game::humanFold() { announceHuman(FOLD, 0); }
void Game::humanBet(unsigned long long total) { announceHuman(BET, total); }
void Game::humanRaise(unsigned long long total) { announceHuman(RAISE, total); }
void Game::humanAllIn(unsigned long long total) { announceHuman(ALL_IN, total); }

Bid Game::putBid(Bid bid) {
    Player* seat = bid.player;
    auto recorded = std::find_if(bids.begin(), bids.end(), [seat](const Bid& b) { return b.player == seat; });
    if (recorded != bids.end()) {
        if (bid.amount > recorded->amount) {
            const unsigned long long added = bid.amount - recorded->amount;
            if (added >= seat->cash) {
                // The whole stack (or more than it): an all-in for what the seat has.
                bid.amount = recorded->amount + seat->cash;
                bid.action = ALL_IN;
                seat->cash = 0;
                seat->allIn = true;
            } else {
                seat->cash -= added;
            }
        }
        recorded->action = bid.action;
        if (bid.amount != 0) recorded->amount = bid.amount;
    } else {
        if (bid.amount < seat->cash) {
            seat->cash -= bid.amount;
        } else {
            bid.amount = seat->cash;
            bid.action = ALL_IN;
            seat->allIn = true;
            seat->cash = 0;
        }
        bids.push_back(bid);
    }
    if (gui) {
        gui->showBid(seat->id, bid.action, getPlayerBid(seat));
        gui->showCash(seat->id, seat->cash);
    }
    return bid;
}

Bid Game::legalBid(Bid bid) {
    if (bid.action != BET && bid.action != RAISE && bid.action != ALL_IN) return bid;
    Player* seat = bid.player;
    const unsigned long long max = getMaxBid();
    if (bid.amount <= max) return bid;
    const unsigned long long mine = getPlayerBid(seat);
    const unsigned long long whole = mine + seat->cash;
    if (!mayRaise(seat)) {
        // Only a call is left to it; putBid makes it an all-in when it takes the stack.
        bid.action = CALL;
        bid.amount = max;
        return bid;
    }
    if (bid.action == ALL_IN || bid.amount >= whole) return bid;
    bid.amount = std::max(bid.amount, getMinRaiseTotal(seat));
    return bid;
}

Bid Game::applyBid(Bid bid, bool acted) {
    const unsigned long long before = getMaxBid();
    bid = putBid(bid);
    raises_.onBid(bid.player, before, getMaxBid(), acted);
    return bid;
}

bool Game::isBiddingDone() {
    const unsigned long long max = getMaxBid();
    for (Player* seat : players) {
        if (!seat->isActive()) continue;
        auto own = std::find_if(bids.begin(), bids.end(), [seat](const Bid& b) { return b.player == seat; });
        if (own == bids.end()) return false;
        if (state == PREFLOP && (seat == smallBlind || seat == bigBlind)) {
            // A posted blind stands as BET: the blinds keep their option until they act.
            const bool blindStands =
                std::any_of(own, bids.end(), [](const Bid& b) { return b.action == BET; });
            if (blindStands) return false;
        }
        if (own->amount != max) return false;
    }
    return true;
}

void Game::nextGameState() {
    if (state == RIVER) return;
    state = static_cast<GameState>(state + 1);
    if (gui) gui->onStateChange(state);
    // A card the deck could not give (it logs that) stays off the board and off the display:
    // the hand is then settled on the cards there are.
    if (state == FLOP) {
        const int c1 = deck.pop_card();
        const int c2 = deck.pop_card();
        const int c3 = deck.pop_card();
        for (int card : {c1, c2, c3}) {
            if (isCard(card)) board = board | handeval::cardMask(card);
        }
        if (gui && isCard(c1) && isCard(c2) && isCard(c3)) gui->showFlopCards(c1, c2, c3);
    } else {
        const int card = deck.pop_card();
        if (!isCard(card)) return;
        board = board | handeval::cardMask(card);
        if (gui) {
            if (state == TURN) {
                gui->showTurnCard(card);
            } else {
                gui->showRiverCard(card);
            }
        }
    }
}

void Game::returnUncalledChips() {
    Bid* top = nullptr;
    unsigned long long second = 0;  // folded bids count: their chips matched that far
    for (Bid& bid : bids) {
        if (!top || bid.amount > top->amount) {
            if (top) second = std::max(second, top->amount);
            top = &bid;
        } else {
            second = std::max(second, bid.amount);
        }
    }
    if (!top || top->amount <= second) return;
    Player* owner = top->player;
    owner->cash = addChips(owner->cash, top->amount - second);
    top->amount = second;
    if (gui) gui->showCash(owner->id, owner->cash);
}

void Game::closeRound(Player* lastStanding) {
    returnUncalledChips();
    std::vector<Pot> newPots;
    if (pots.back().putBids(bids, newPots)) pots.insert(pots.end(), newPots.begin(), newPots.end());
    bids.clear();
    raises_.openRound(minBid);
    if (gui) gui->showPot(pots);
    if (!lastStanding) nextGameState();
    current = (headsUp && state == PREFLOP) ? dealer : findNextPlayer(dealer);
    if (current && gui) gui->showCurrentPlayer(current->id);
}

void Game::update(float /*dt*/) {
    std::unique_lock<std::mutex> lock(g_mutex, std::try_to_lock);
    if (!lock.owns_lock()) return;  // a computer seat is thinking
    // Answers applied at once hold no reference and are never left queued.
    if (answersAtOnce_ || pendingActions.empty()) return;

    release();  // the reference the oldest answer took
    if (isSingleReference()) {
        // Only the scheduler is left: the table has gone. Stopping frees the game.
        scheduler_.unscheduleUpdate(this);
        return;
    }
    const Bid bid = pendingActions.front();
    pendingActions.pop_front();
    if (!gui) return;  // no display: the answer goes with its reference, one a frame
    applyAnswer(bid);
}

void Game::applyAnswer(Bid bid) {
    switchToNextPlayer();
    bid = applyBid(legalBid(bid), true);
    if (bid.action == FOLD) bid.player->folded = true;
    if (bid.action == ALL_IN) bid.player->allIn = true;

    const bool done = isBiddingDone();
    const GameState streetBefore = state;
    Player* lastStanding = isAllPlayersFoldExceptOne();

    if (done || lastStanding) closeRound(lastStanding);

    if (!current) {
        stage::log("no active players");
        showdown();
        return;
    }
    const size_t canAct = activeSeatCount();
    if (done) {
        if (canAct > 1 && streetBefore != RIVER) {
            nextTurn();
        } else {
            showdown();
        }
    } else if (canAct > 1) {
        nextTurn();
    } else if (current->cash == 0 || (canAct == 1 && lastStanding)) {
        showdown();
    } else {
        nextTurn();
    }
}

// ---- showdown ----

std::vector<int> Game::searchWinComb(std::uint32_t value, StdDeck_CardMask holeCards) {
    return winningCombination(value, holeCards | board);
}

void Game::showdown() {
    if (Player* winner = isAllPlayersFoldExceptOne()) {
        const unsigned long long total = getTotalPot();
        winner->cash = addChips(winner->cash, total);
        potResults_.clear();
        for (const Pot& pot : pots) {
            if (pot.amount == 0) continue;
            potResults_.push_back(resultOf(pot));
            potResults_.back().shares.emplace_back(winner->id, pot.amount);
        }
        // Bids not yet collected (none where the round closed first) go with the last pot.
        unsigned long long uncollected = 0;
        for (const Bid& bid : bids) uncollected = addChips(uncollected, bid.amount);
        if (uncollected != 0) {
            if (potResults_.empty()) potResults_.push_back(PotResult{});
            potResults_.back().amount = addChips(potResults_.back().amount, uncollected);
            potResults_.back().shares.emplace_back(winner->id, uncollected);
            for (const Bid& bid : bids) {
                std::vector<int>& named = potResults_.back().contributors;
                if (bid.amount != 0 && std::find(named.begin(), named.end(), bid.player->id) == named.end())
                    named.push_back(bid.player->id);
            }
        }
        if (gui) gui->showWinnerAllOpponentsFold(winner->id, total);
        // The display has seen the pot; it now lies in the winner's stack only, and kept
        // here too it would count twice until the next deal.
        pots.assign(1, Pot{});
        bids.clear();
        return;
    }
    openBoardAndCheckWinner();
}

void Game::openBoardAndCheckWinner() {
    const int streetsLeft = RIVER - state;
    for (int i = 0; i < streetsLeft; ++i) nextGameState();
    checkWinner();
}

void Game::splitPot(unsigned long long amount, std::vector<Winner*>& sharers) {
    const unsigned long long count = sharers.size();
    for (Winner* winner : sharers) winner->amount = addChips(winner->amount, amount / count);
    unsigned long long odd = amount % count;
    if (odd == 0) return;
    // Seat order from the left of the button: seats after the button's number first.
    std::vector<Winner*> order = sharers;
    const int button = dealerSeat_;
    std::stable_sort(order.begin(), order.end(), [button](const Winner* a, const Winner* b) {
        const bool aAfter = a->player->id > button;
        const bool bAfter = b->player->id > button;
        if (aAfter != bAfter) return aAfter;
        return a->player->id < b->player->id;
    });
    for (Winner* winner : order) {
        if (odd == 0) break;
        winner->amount = addChips(winner->amount, 1);
        --odd;
    }
}

PotResult Game::resultOf(const Pot& pot) {
    PotResult result;
    result.amount = pot.amount;
    for (const Player* seat : pot.contributors) result.contributors.push_back(seat->id);
    for (const Player* seat : pot.players) result.eligible.push_back(seat->id);
    return result;
}

void Game::payPot(const Pot& pot, std::vector<Winner*>& sharers, PotResult& result) {
    std::vector<unsigned long long> before;
    for (const Winner* winner : sharers) before.push_back(winner->amount);
    splitPot(pot.amount, sharers);
    for (size_t i = 0; i < sharers.size(); ++i) {
        const unsigned long long share = sharers[i]->amount - before[i];
        if (share != 0) result.shares.emplace_back(sharers[i]->player->id, share);
    }
}

bool Game::namesSeatAtTable(const Pot& pot) const {
    return std::any_of(pot.players.begin(), pot.players.end(), [this](Player* named) {
        return std::find(players.begin(), players.end(), named) != players.end();
    });
}

std::vector<std::uint32_t> Game::evaluateHands() {
    std::vector<std::uint32_t> values(players.size(), 0);
    for (size_t i = 0; i < players.size(); ++i) {
        Player* seat = players[i];
        if (!seat->folded) {
            const StdDeck_CardMask cards = seat->holeCards | board;
            values[i] = handeval::evaluate(cards, handeval::numCards(cards));
        }
        if (gui) gui->showHandRank(seat->id, static_cast<int>(values[i] >> 24), static_cast<int>(values[i]));
    }
    return values;
}

std::vector<Winner> Game::takeGroupOf(std::uint32_t best, std::vector<std::uint32_t>& values) {
    std::vector<Winner> group;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != best) continue;
        Player* seat = players[i];
        group.push_back(Winner{seat, 0, static_cast<int>(best >> 24), best, searchWinComb(best, seat->holeCards)});
        values[i] = 0;
    }
    return group;
}

int Game::payGroup(std::vector<Winner>& group, std::vector<PotResult>& results, std::vector<size_t>& resultOfPot) {
    int strayPots = 0;
    for (size_t p = 0; p < pots.size();) {
        const Pot& pot = pots[p];
        std::vector<Winner*> sharers;
        for (Winner& member : group) {
            if (pot.hasPlayer(member.player)) sharers.push_back(&member);
        }
        PotResult& result = results[resultOfPot[p]];
        if (!sharers.empty()) {
            payPot(pot, sharers, result);
        } else if (!namesSeatAtTable(pot)) {
            // Open (no players) or, against the rules, naming only seats that are not at
            // the table: the best hand takes it, so no chip is lost.
            if (!pot.players.empty()) ++strayPots;
            if (pot.amount != 0 && !group.empty()) {
                std::vector<Winner*> everyone;
                for (Winner& member : group) everyone.push_back(&member);
                payPot(pot, everyone, result);
            }
        } else {
            ++p;  // it belongs to seats with weaker hands; a later group takes it
            continue;
        }
        pots.erase(pots.begin() + static_cast<std::ptrdiff_t>(p));
        resultOfPot.erase(resultOfPot.begin() + static_cast<std::ptrdiff_t>(p));
    }
    return strayPots;
}

void Game::checkWinner() {
    std::vector<std::uint32_t> values = evaluateHands();

    // The pots still to pay, each with its result in the order the pots arose.
    std::vector<PotResult> results;
    std::vector<size_t> resultOfPot;
    for (const Pot& pot : pots) {
        resultOfPot.push_back(results.size());
        results.push_back(resultOf(pot));
    }
    std::vector<Winner> winners;
    while (!pots.empty()) {
        const std::uint32_t best = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
        std::vector<Winner> group = takeGroupOf(best, values);
        // A pot naming only seats that have left is a fault of the caller: said once a pot.
        for (int stray = payGroup(group, results, resultOfPot); stray > 0; --stray) STAGE_LOG_ERROR_AT(kSource);
        for (Winner& member : group) {
            if (member.amount != 0) winners.push_back(std::move(member));
        }
        // A group of value 0 holds every seat left, so it has taken every pot that is left.
        if (best == 0) break;
    }
    potResults_.clear();
    for (PotResult& result : results) {
        if (result.amount != 0) potResults_.push_back(std::move(result));
    }
    if (gui) gui->showWinners(winners);
}

void Game::hurryHand() {
    for (Player* seat : players) seat->hurry();
}

}  // namespace poker
