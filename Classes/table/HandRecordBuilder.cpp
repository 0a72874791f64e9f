/*
 * Gathers a table's events into one open record and passes that record to the sink when the hand
 * ends or is cut off. Events other than a start find no open record between hands and are dropped.
 * Each seat's end stack is kept current with every chip event, so a hand cut short still has
 * usable stacks.
 */
#include "table/HandRecordBuilder.h"

#include <algorithm>
#include <utility>

#include "stage/base/Log.h"

namespace poker {

// The destructor can call the sink too, so whatever the sink refers to must outlive the builder.
HandRecordBuilder::HandRecordBuilder(Sink sink) : sink_(std::move(sink)) {}

// A recorder going away with a hand open keeps what it saw of it.
HandRecordBuilder::~HandRecordBuilder() { cutOff(); }

// The pointer leads into the open record and is good only until the hand finishes. It is null when
// no hand is open or the seat was not dealt in.
SeatRecord* HandRecordBuilder::seatLocked(int seat) {
    if (!current_) return nullptr;
    for (SeatRecord& s : current_->seats)
        if (s.seat == seat) return &s;
    stage::log("hand history: an event names seat %d, which was not dealt in", seat);
    return nullptr;
}

void HandRecordBuilder::onHandStarted(const HandStarted& e) {
    // Without this, the assignment at the end would overwrite the open hand and lose it.
    if (current_) finish(false);
    HandRecord r;
    r.sessionHand = e.handNumber;
    r.startedAt = e.startedAt;
    r.smallBlind = e.smallBlind;
    r.bigBlind = e.bigBlind;
    r.buttonSeat = e.buttonSeat;
    r.smallBlindSeat = e.smallBlindSeat;
    r.bigBlindSeat = e.bigBlindSeat;
    for (const SeatAtStart& s : e.seats) {
        SeatRecord seat;
        seat.seat = s.seat;
        seat.name = s.name;
        seat.profileId = s.profileId;
        seat.style = s.style;
        seat.avatar = s.avatar;
        seat.human = s.human;
        seat.startStack = s.stack;
        seat.endStack = s.stack;
        r.seats.push_back(std::move(seat));
    }
    current_ = std::move(r);
}

void HandRecordBuilder::onHoleCards(const HoleCardsDealt& e) {
    if (SeatRecord* s = seatLocked(e.seat)) {
        s->cards[0] = e.cards[0];
        s->cards[1] = e.cards[1];
    }
}

void HandRecordBuilder::onAction(const ActionTaken& e) {
    if (!current_) return;
    current_->actions.push_back(e);
    if (SeatRecord* s = seatLocked(e.seat)) s->endStack = e.stackAfter;
}

void HandRecordBuilder::onStreet(const StreetDealt& e) {
    if (current_) current_->board = e.board;
}

void HandRecordBuilder::onUncalledReturned(const UncalledReturned& e) {
    if (!current_) return;
    current_->returns.push_back(e);
    if (SeatRecord* s = seatLocked(e.seat)) s->endStack = e.stackAfter;
}

void HandRecordBuilder::onShownHand(const ShownHand& e) {
    if (!current_) return;
    current_->showdown.push_back(e);
    if (SeatRecord* s = seatLocked(e.seat)) s->shown = true;
}

void HandRecordBuilder::onPotAwarded(const PotAwarded& e) {
    if (!current_) return;
    current_->pots.push_back(e);
    // Shares are added one by one, so a seat winning pots of 100 and 50 gains 150.
    for (const PotShare& w : e.winners)
        if (SeatRecord* s = seatLocked(w.seat)) s->endStack += w.amount;
}

void HandRecordBuilder::onHandEnded(const HandEnded& e) {
    if (!current_) return;
    current_->wentToShowdown = e.showdown;
    // The table's own end stacks are the word on them; a difference is a fault in the
    // records that the chip-flow check will show.
    for (const PotShare& s : e.stacks)
        if (SeatRecord* seat = seatLocked(s.seat)) seat->endStack = s.amount;
    finish(e.finished);
}

void HandRecordBuilder::cutOff() {
    if (current_) finish(false);
}

void HandRecordBuilder::finish(bool finished) {
    HandRecord r = std::move(*current_);
    // A moved-from optional still counts as full, so it is emptied here. This comes before the
    // sink is called, so a sink that asks finds no hand in progress.
    current_.reset();
    r.finished = finished;
    if (!finished) addLeavingFold(r);
    // Both stacks are made signed before subtracting, so 800 against a start of 1000 gives -200.
    if (const SeatRecord* h = r.humanSeat())
        r.humanNet = static_cast<long long>(h->endStack) - static_cast<long long>(h->startStack);
    if (sink_) sink_(r);
}

void HandRecordBuilder::addLeavingFold(HandRecord& r) {
    const SeatRecord* human = r.humanSeat();
    if (!human || human->cards[0] < 0) return;
    for (const ActionTaken& a : r.actions)
        if (a.seat == human->seat && a.action == FOLD) return;
    ActionTaken fold;
    fold.seat = human->seat;
    fold.action = FOLD;
    // The street comes from the number of board cards seen, with fewer than three meaning before
    // the flop.
    fold.street = r.board.size() >= 5 ? RIVER : r.board.size() == 4 ? TURN : r.board.size() == 3 ? FLOP : PREFLOP;
    // Only this street's moves count. If the human's last total was 20 and another seat raised to
    // 60, the fold records 60 as the highest and 20 as the human's total.
    for (const ActionTaken& a : r.actions) {
        if (a.street != fold.street) continue;
        fold.highestBefore = std::max(fold.highestBefore, a.roundTotal);
        if (a.seat == human->seat) fold.roundTotal = a.roundTotal;
    }
    fold.stackAfter = human->endStack;
    r.actions.push_back(fold);
}

}  // namespace poker
