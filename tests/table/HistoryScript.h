/*
 * Works out each event when the script is written and sends it only when play() is called. Every
 * call updates the stacks, round totals and highest bet, then stores a step holding its own copy
 * of the finished event. The calls must therefore follow the order of a real hand: streets reset
 * the betting, shown hands mark the showdown for later pots and the end, and end() reports the
 * stacks as the pots left them.
 */
#pragma once
// Hand-made event sequences for the history's tests: a tiny table that keeps the round
// totals and stacks of each move, so a script names only who does what ("raise to 300"),
// and the events come out as the table session sends them. The pots and their winners are
// written by the test itself, from the rules.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Cards.h"
#include "table/TableObserver.h"

namespace historytest {

using namespace poker;

struct ScriptSeat {
    int seat;
    std::string name;
    // Chips before the blinds; the constructor takes those out itself.
    unsigned long long stack;
    bool human = false;
    std::string style = {};
};

// Moves are taken as given, without a check against the rules, so a test must name legal ones: no
// total beyond what the seat has, and none below what it already has in.
class HandScript {
public:
    HandScript(long long hand, std::vector<ScriptSeat> seats, int button, int sb, int bb,
               unsigned long long small = 50, unsigned long long big = 100, std::int64_t startedAt = 1736991000) {
        HandStarted e;
        e.handNumber = hand;
        e.startedAt = startedAt;
        e.smallBlind = small;
        e.bigBlind = big;
        e.buttonSeat = button;
        e.smallBlindSeat = sb;
        e.bigBlindSeat = bb;
        for (const ScriptSeat& s : seats) {
            SeatAtStart a;
            a.seat = s.seat;
            a.name = s.name;
            a.profileId = s.human ? -1 : 100 + s.seat;
            a.style = s.style;
            a.human = s.human;
            a.stack = s.stack;
            e.seats.push_back(a);
            stack_[s.seat] = s.stack;
        }
        hand_ = hand;
        // The event is captured by copy because e is gone when the constructor returns, long
        // before the step runs. The start is stored before the blinds, so observers see full
        // stacks first.
        add([e](TableObserver& o) { o.onHandStarted(e); });
        move(sb, BET, small, true);
        move(bb, BET, big, true);
    }

    HandScript& hole(int seat, const std::string& cards) {
        HoleCardsDealt e;
        e.seat = seat;
        const std::vector<int> c = enginetest::cards(cards);
        e.cards[0] = c.at(0);
        e.cards[1] = c.at(1);
        add([e](TableObserver& o) { o.onHoleCards(e); });
        return *this;
    }
    // Passing the seat's present round total makes the added chips 0. A seat with nothing in yet
    // gets a fresh entry of 0 from the map.
    HandScript& fold(int seat) { return move(seat, FOLD, round_[seat]); }
    HandScript& check(int seat) { return move(seat, CHECK, round_[seat]); }
    HandScript& call(int seat) {
        // A short stack can match only part of the bet. With the highest at 300, a seat with 100
        // in and 150 left goes to 250, which is all it has, so the move becomes ALL_IN. With 9,900
        // left it goes to 300 and is a CALL. Matching the bet with the very last chip is also
        // ALL_IN.
        const unsigned long long to = std::min(highest_, round_[seat] + stack_[seat]);
        return move(seat, stack_[seat] + round_[seat] == to ? ALL_IN : CALL, to);
    }
    // Before the flop the blinds already make the highest bet nonzero, so this is a raise there.
    // On later streets the first bet is a BET.
    HandScript& bet(int seat, unsigned long long to) { return move(seat, highest_ ? RAISE : BET, to); }
    HandScript& allIn(int seat) { return move(seat, ALL_IN, round_[seat] + stack_[seat]); }

    // Deals a street; the cards are added to the board.
    HandScript& street(GameState s, const std::string& cards) {
        StreetDealt e;
        e.street = s;
        e.newCards = enginetest::cards(cards);
        board_.insert(board_.end(), e.newCards.begin(), e.newCards.end());
        // Copied after the new cards were added, so the board in the event includes them.
        e.board = board_;
        street_ = s;
        // Totals count within one betting round. Without this reset a bet of 450 on the flop after
        // 300 before it would add only 150 chips.
        round_.clear();
        highest_ = 0;
        add([e](TableObserver& o) { o.onStreet(e); });
        return *this;
    }
    HandScript& uncalled(int seat, unsigned long long amount) {
        UncalledReturned e;
        e.seat = seat;
        e.street = street_;
        e.amount = amount;
        // Only the stack changes, not the round total, so this belongs after the last move of the
        // betting. The pot amounts a test writes must leave the returned chips out.
        stack_[seat] += amount;
        e.stackAfter = stack_[seat];
        add([e](TableObserver& o) { o.onUncalledReturned(e); });
        return *this;
    }
    // The hand's value is the evaluator's, of these cards and the board.
    HandScript& shows(int seat, const std::string& cards) {
        ShownHand e;
        e.seat = seat;
        const std::vector<int> c = enginetest::cards(cards);
        e.cards[0] = c.at(0);
        e.cards[1] = c.at(1);
        StdDeck_CardMask all = enginetest::mask(cards);
        // Cards join as bits in one mask, and the count passed to the evaluator is two plus the
        // board. A card named both in hand and on the board would merge into one bit and make that
        // count wrong.
        for (int b : board_) all |= handeval::cardMask(b);
        e.handValue = handeval::evaluate(all, 2 + static_cast<int>(board_.size()));
        e.handType = handeval::handType(e.handValue);
        add([e](TableObserver& o) { o.onShownHand(e); });
        // Stays set for the rest of the hand. pot() and end() copy it into their events, so hands
        // must be shown before the pots are awarded.
        showdown_ = true;
        return *this;
    }
    HandScript& pot(int index, unsigned long long amount, std::vector<int> contributors, std::vector<PotShare> winners) {
        PotAwarded e;
        e.index = index;
        e.amount = amount;
        e.contributors = std::move(contributors);
        e.winners = std::move(winners);
        e.showdown = showdown_;
        // Reads the event's list, since the parameter was moved from above. Each share is credited
        // as written, and the shares are not compared with the pot's amount.
        for (const PotShare& w : e.winners) stack_[w.seat] += w.amount;
        add([e](TableObserver& o) { o.onPotAwarded(e); });
        return *this;
    }
    // Call it after the last pot, since it reports the stacks as they stand. Passing false makes
    // the record of a hand that was cut off.
    HandScript& end(bool finished = true) {
        HandEnded e;
        e.handNumber = hand_;
        e.finished = finished;
        e.showdown = showdown_;
        for (const auto& [seat, stack] : stack_) e.stacks.push_back({seat, stack});
        add([e](TableObserver& o) { o.onHandEnded(e); });
        return *this;
    }

    // Leaves the script unchanged, so the same hand can be played again or to several observers.
    void play(TableObserver& o) const {
        for (const auto& step : steps_) step(o);
    }
    // The stacks the script's table holds now, by seat.
    const std::map<int, unsigned long long>& stacks() const { return stack_; }

private:
    void add(std::function<void(TableObserver&)> step) { steps_.push_back(std::move(step)); }
    HandScript& move(int seat, Action action, unsigned long long to, bool blind = false) {
        ActionTaken e;
        e.seat = seat;
        e.street = street_;
        e.action = action;
        e.blind = blind;
        e.highestBefore = highest_;
        // The subtraction is unsigned, so the new total must not be below the old one. A raise to
        // 300 by a seat with 100 in adds 200. It has to come before round_ is overwritten.
        e.added = to - round_[seat];
        stack_[seat] -= e.added;
        round_[seat] = to;
        e.roundTotal = to;
        e.stackAfter = stack_[seat];
        highest_ = std::max(highest_, to);
        add([e](TableObserver& o) { o.onAction(e); });
        return *this;
    }

    long long hand_ = 0;
    GameState street_ = PREFLOP;
    unsigned long long highest_ = 0;
    bool showdown_ = false;
    std::vector<int> board_;
    std::map<int, unsigned long long> stack_;
    std::map<int, unsigned long long> round_;
    std::vector<std::function<void(TableObserver&)>> steps_;
};

}  // namespace historytest
