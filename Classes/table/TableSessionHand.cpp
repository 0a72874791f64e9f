// The engine's calls during a hand: each goes to the view in seat numbers and values, and
// to the recorder that tells the observers.

#include <algorithm>

#include "engine/Game.h"
#include "engine/Player.h"
#include "table/TableSession.h"

namespace poker {

// Turns the engine's callbacks into view calls and hand records. The role callbacks fill starting_
// during the deal and the big blind hands it over; after that, bids and stack changes are compared
// with the stack the recorder knows. A request for the human's move leaves its turn in humanTurn_.
// At the end the pots go through payOut before the view hears of a win, so the stacks announced
// are the final ones.
void TableSession::showCurrentPlayer(int seat) {
    view_.currentSeatShown(seat);
    arrivalCheck();
}

void TableSession::showDealer(int seat) {
    starting_.buttonSeat = seat;
    view_.dealerShown(seat);
}

void TableSession::showSmallBlind(int seat) {
    starting_.smallBlindSeat = seat;
    view_.smallBlindShown(seat);
}

// The last role of a deal, before the blinds are posted: the hand's first record.
void TableSession::showBigBlind(int seat) {
    view_.bigBlindShown(seat);
    // Only inside newDeal does the role open a record; at other times the view alone is told.
    if (!dealing_) return;
    starting_.bigBlindSeat = seat;
    starting_.seats.clear();
    for (int n : seatNumbers()) {
        const Player* player = game_->getPlayer(n);
        // A seat folded before the blinds sits this hand out, so it gets no entry.
        if (!player || player->folded) continue;
        const PlayerInfo& profile = *profiles_[static_cast<size_t>(n)];
        SeatAtStart at;
        at.seat = n;
        at.name = profile.name;
        at.human = player->type != COMPUTER;
        at.profileId = at.human ? -1 : profile.id;
        if (!at.human && player->style) at.style = player->style->name;
        at.stack = player->cash;
        starting_.seats.push_back(at);
    }
    recorder_.handStarted(starting_);
}

void TableSession::onPlayerGotCard(int seat, int card, bool last) {
    recorder_.holeCard(seat, card);
    if (last) recorder_.holeCardsDone();
    view_.cardDealt(seat, card, game_->isHuman(seat), last);
}

void TableSession::startTurns() {
    // A view that calls late, after the human left or the hand closed, starts nothing.
    if (game_ && !left_ && recorder_.inHand()) game_->nextTurn();
}

void TableSession::showPlayerButtons(std::vector<Action> actions) {
    Player* seat = human();
    if (!seat || left_) return;
    HumanTurn turn;
    turn.actions = std::move(actions);
    turn.numbers.possibleMinBid = game_->getPossibleMinBid();
    turn.numbers.humanBid = game_->getPlayerBid(seat);
    turn.numbers.maxBid = game_->getMaxBid();
    turn.numbers.cash = seat->cash;
    turn.numbers.totalPot = game_->getTotalPot();
    turn.numbers.minRaiseTotal = game_->getMinRaiseTotal(seat);
    turn.plan = planActionButtons(turn.actions, turn.numbers);
    // Kept before the view is told, so a move sent from inside humanToAct already finds its turn.
    humanTurn_ = turn;
    view_.humanToAct(turn);
}

void TableSession::showBid(int seat, Action action, unsigned long long roundTotal) {
    const Player* player = game_->getPlayer(seat);
    const std::uint64_t stack = player ? player->cash : 0;
    const bool human = player && player->type != COMPUTER;
    if (recorder_.isDealtIn(seat)) {
        // Read before action() is given the new stack. With 1000 known, a bid that leaves 800
        // counts as taking chips and a check that leaves 1000 does not, so the check causes no
        // store.
        const bool tookChips = recorder_.knownStack(seat) != stack;
        recorder_.action(seat, street(), action, roundTotal, stack, dealing_, human && timedOut_);
        // The stored human never holds chips it has bid, whenever the table is stopped.
        if (human && tookChips) storeIfHuman(seat);
    }
    if (human && timedOut_) view_.humanTimedOut(action);
    // Cleared only after the record and the view have used it, so the clock is blamed for one move
    // and not the next.
    if (human) timedOut_ = false;
    view_.bidShown(seat, action, roundTotal);
}

void TableSession::showCash(int seat, unsigned long long cash) {
    // A stack that grows during a hand has had the uncalled part of its bid back.
    if (recorder_.inHand() && recorder_.isDealtIn(seat) && cash > recorder_.knownStack(seat)) {
        // With 0 known after an all-in, a stack of 200 means that 200 came back uncalled.
        recorder_.uncalledReturned(seat, street(), cash);
        storeIfHuman(seat);
    }
    view_.stackShown(seat, cash);
}

void TableSession::showPot(std::vector<Pot> pots) {
    recorder_.roundCollected();
    std::vector<std::uint64_t> amounts;
    for (const Pot& pot : pots) amounts.push_back(pot.amount);
    view_.potsCollected(amounts);
}

void TableSession::onStateChange(GameState state) { view_.streetShown(state); }

void TableSession::showFlopCards(int card1, int card2, int card3) {
    const std::vector<int> cards = {card1, card2, card3};
    recorder_.street(FLOP, cards);
    view_.boardCardsShown(FLOP, cards);
}

void TableSession::showTurnCard(int card) {
    recorder_.street(TURN, {card});
    view_.boardCardsShown(TURN, {card});
}

void TableSession::showRiverCard(int card) {
    recorder_.street(RIVER, {card});
    view_.boardCardsShown(RIVER, {card});
}

void TableSession::showHandRank(int seat, int handType, int handValue) {
    view_.handRankShown(seat, handType);
    const Player* player = game_->getPlayer(seat);
    // A zero value still shows its rank on the view but leaves no record.
    if (handValue == 0 || !player || !recorder_.isDealtIn(seat)) return;
    ShownHand record;
    record.seat = seat;
    const std::vector<int>& cards = recorder_.holeCardsOf(seat);
    for (size_t i = 0; i < cards.size() && i < 2; ++i) record.cards[i] = cards[i];
    record.handType = handType;
    record.handValue = static_cast<std::uint32_t>(handValue);
    record.bestCards = game_->searchWinComb(record.handValue, player->holeCards);
    recorder_.shownHand(record);
}

void TableSession::showWinners(std::vector<Winner> winners) {
    // Filled before payOut, which looks here for the cards and hand value of a human win.
    pendingWinners_.clear();
    for (const Winner& w : winners) {
        if (!w.player) continue;
        WinnerShown shown;
        shown.seat = w.player->id;
        shown.amount = w.amount;
        shown.handType = w.handType;
        shown.handValue = w.handValue;
        shown.cards = w.cards;
        shown.human = w.player->type != COMPUTER;
        pendingWinners_.push_back(shown);
    }
    payOut(true);
    const std::vector<PotResult>& results = game_->potResults();
    for (WinnerShown& shown : pendingWinners_) {
        // Read after payOut, so it holds the pots won and also the chips of a level-up.
        shown.stackAfter = stackOf(shown.seat);
        for (size_t pot = 0; pot < results.size(); ++pot) {
            for (const auto& [seat, share] : results[pot].shares) {
                // If pot 0 gives seats 2 and 5 300 each and pot 1 gives seat 5 another 100, seat 5
                // lists {0, 300} and {1, 100}.
                if (seat == shown.seat) shown.pots.push_back(PotTaken{static_cast<int>(pot), share});
            }
        }
    }
    view_.winnersAnnounced(pendingWinners_);
}

void TableSession::showWinnerAllOpponentsFold(int seat, unsigned long long amount) {
    // Left empty for payOut: a fold win has no cards or hand value to look up.
    pendingWinners_.clear();
    payOut(false);
    view_.foldWinAnnounced(seat, amount, stackOf(seat));
}

}  // namespace poker
