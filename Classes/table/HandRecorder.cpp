/*
 * Each call updates a small account of the hand (last known stacks, round totals, hole cards,
 * board) and tells the observers in the order they were added. handStarted resets that account and
 * handEnded closes it, so the calls between them must follow the order of play. Chips moved are
 * worked out as the difference between the stack kept here and the one reported, so a skipped call
 * shifts the amount in that seat's next record. Observers are held as plain pointers and must be
 * removed before they are destroyed.
 */
#include "table/HandRecorder.h"

#include "profile/ChipSum.h"

namespace poker {

namespace {

// holeCardsOf returns a reference, so its empty answer has to outlive the call.
const std::vector<int> kNoCards;

}  // namespace

void HandRecorder::addObserver(TableObserver& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
}

void HandRecorder::removeObserver(TableObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

unsigned long long HandRecorder::knownStack(int seat) const {
    const unsigned long long* stack = stacks_.find(seat);
    return stack ? *stack : 0;
}

void HandRecorder::handStarted(HandStarted record) {
    inHand_ = true;
    handNumber_ = record.handNumber;
    stacks_.clear();
    roundTotals_.clear();
    holeCards_.clear();
    dealOrder_.clear();
    board_.clear();
    for (const SeatAtStart& seat : record.seats) stacks_[seat.seat] = seat.stack;
    // The loop walks observers_ itself, so an observer must not add or remove one from inside a
    // call.
    for (TableObserver* o : observers_) o->onHandStarted(record);
}

void HandRecorder::holeCard(int seat, int card) {
    std::vector<int>& cards = holeCards_[seat];
    // A seat's first card fixes its place in the order; its second must not enter it again.
    if (cards.empty()) dealOrder_.push_back(seat);
    cards.push_back(card);
}

void HandRecorder::holeCardsDone() {
    for (int seat : dealOrder_) {
        HoleCardsDealt record;
        record.seat = seat;
        const std::vector<int>& cards = holeCards_[seat];
        for (size_t i = 0; i < cards.size() && i < 2; ++i) record.cards[i] = cards[i];
        for (TableObserver* o : observers_) o->onHoleCards(record);
    }
}

void HandRecorder::action(int seat, GameState street, Action action, unsigned long long roundTotal, unsigned long long stackAfter,
                          bool blind, bool timedOut) {
    ActionTaken record;
    record.seat = seat;
    record.street = street;
    record.action = blind ? BET : action;
    record.blind = blind;
    record.timedOut = timedOut;
    // Taken before this seat's new total is stored: with 50 and 100 out, a raise to 300 finds 100,
    // not 300.
    for (const auto& [other, total] : roundTotals_) record.highestBefore = std::max(record.highestBefore, total);
    const unsigned long long before = knownStack(seat);
    // From 1000 to 700 adds 300; a stack that did not shrink adds 0 instead of wrapping round.
    record.added = before > stackAfter ? before - stackAfter : 0;
    record.roundTotal = roundTotal;
    record.stackAfter = stackAfter;
    stacks_[seat] = stackAfter;
    roundTotals_[seat] = roundTotal;
    for (TableObserver* o : observers_) o->onAction(record);
}

void HandRecorder::uncalledReturned(int seat, GameState street, unsigned long long stackAfter) {
    const unsigned long long before = knownStack(seat);
    if (stackAfter <= before) return;
    UncalledReturned record;
    record.seat = seat;
    record.street = street;
    record.amount = stackAfter - before;
    record.stackAfter = stackAfter;
    stacks_[seat] = stackAfter;
    for (TableObserver* o : observers_) o->onUncalledReturned(record);
}

void HandRecorder::roundCollected() { roundTotals_.clear(); }

void HandRecorder::street(GameState street, const std::vector<int>& newCards) {
    // Cleared here as well as in roundCollected; doing it twice changes nothing.
    roundTotals_.clear();
    StreetDealt record;
    record.street = street;
    record.newCards = newCards;
    board_.insert(board_.end(), newCards.begin(), newCards.end());
    record.board = board_;
    for (TableObserver* o : observers_) o->onStreet(record);
}

void HandRecorder::shownHand(ShownHand record) {
    for (TableObserver* o : observers_) o->onShownHand(record);
}

void HandRecorder::potAwarded(PotAwarded record) {
    for (const PotShare& share : record.winners) {
        unsigned long long& stack = stacks_[share.seat];
        // Credited before the observers are told, so knownStack already includes the win when they
        // ask.
        stack = addChips(stack, share.amount);
    }
    for (TableObserver* o : observers_) o->onPotAwarded(record);
}

void HandRecorder::handEnded(bool finished, bool showdown, const std::map<int, unsigned long long>& stacks) {
    // A second call for the same hand is dropped, so observers hear one end per start.
    if (!inHand_) return;
    inHand_ = false;
    HandEnded record;
    record.handNumber = handNumber_;
    record.finished = finished;
    record.showdown = showdown;
    for (const auto& [seat, stack] : stacks) record.stacks.push_back(PotShare{seat, stack});
    for (TableObserver* o : observers_) o->onHandEnded(record);
}

const std::vector<int>& HandRecorder::holeCardsOf(int seat) const {
    const std::vector<int>* cards = holeCards_.find(seat);
    return cards ? *cards : kNoCards;
}

}  // namespace poker
