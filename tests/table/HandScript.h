#pragma once
// Writes one small hand's records as the table session tells them, for observer tests.

#include <algorithm>
#include <map>

#include "table/TableObserver.h"

namespace poker {
namespace tabletest {

inline constexpr unsigned long long kBlind = 100;
inline constexpr unsigned long long kStack = 10000;

// Writes one hand's records as the table session sends them: seats 0..n-1 with the button
// on the last seat, the small blind on seat 0 and the big blind on seat 1, both posted.
class HandScript {
public:
    HandScript(TableObserver& observer, int seats) : observer_(observer), seats_(seats) {
        HandStarted started;
        started.handNumber = 1;
        started.smallBlind = kBlind / 2;
        started.bigBlind = kBlind;
        started.buttonSeat = seats - 1;
        started.smallBlindSeat = 0;
        started.bigBlindSeat = 1;
        for (int seat = 0; seat < seats; ++seat) {
            SeatAtStart entry;
            entry.seat = seat;
            entry.human = seat == 0;
            entry.profileId = seat == 0 ? -1 : 10 + seat;
            entry.stack = kStack;
            started.seats.push_back(entry);
            stacks_[seat] = kStack;
        }
        observer_.onHandStarted(started);
        post(0, kBlind / 2);
        post(1, kBlind);
    }

    // A move to the round total `total` (a fold or check keeps the seat's total).
    HandScript& act(int seat, Action action, unsigned long long total = 0) {
        ActionTaken taken;
        taken.seat = seat;
        taken.street = street_;
        taken.action = action;
        taken.highestBefore = highest_;
        const unsigned long long before = round_[seat];
        taken.roundTotal = (action == FOLD || action == CHECK) ? before : total;
        taken.added = taken.roundTotal - before;
        stacks_[seat] -= taken.added;
        taken.stackAfter = stacks_[seat];
        round_[seat] = taken.roundTotal;
        if (taken.roundTotal > highest_) highest_ = taken.roundTotal;
        pot_ += taken.added;
        observer_.onAction(taken);
        return *this;
    }
    HandScript& street(GameState street) {
        street_ = street;
        highest_ = 0;
        round_.clear();
        StreetDealt dealt;
        dealt.street = street;
        observer_.onStreet(dealt);
        return *this;
    }
    HandScript& show(int seat) {
        ShownHand shown;
        shown.seat = seat;
        observer_.onShownHand(shown);
        return *this;
    }
    // The whole pot to `seat`, at a showdown or not, and the end of the hand.
    void win(int seat, bool showdown) {
        PotAwarded pot;
        pot.amount = pot_;
        pot.winners.push_back(PotShare{seat, pot_});
        pot.showdown = showdown;
        observer_.onPotAwarded(pot);
        stacks_[seat] += pot_;
        end(true, showdown);
    }
    // Two seats share the pot at a showdown.
    void split(int a, int b) {
        PotAwarded pot;
        pot.amount = pot_;
        pot.winners = {PotShare{a, pot_ / 2}, PotShare{b, pot_ - pot_ / 2}};
        pot.showdown = true;
        observer_.onPotAwarded(pot);
        stacks_[a] += pot_ / 2;
        stacks_[b] += pot_ - pot_ / 2;
        end(true, true);
    }
    void cutOff() { end(false, false); }

private:
    void post(int seat, unsigned long long amount) {
        ActionTaken blind;
        blind.seat = seat;
        blind.action = BET;
        blind.blind = true;
        blind.highestBefore = highest_;
        blind.roundTotal = amount;
        blind.added = amount;
        stacks_[seat] -= amount;
        blind.stackAfter = stacks_[seat];
        round_[seat] = amount;
        highest_ = std::max(highest_, amount);
        pot_ += amount;
        observer_.onAction(blind);
    }
    void end(bool finished, bool showdown) {
        HandEnded ended;
        ended.handNumber = 1;
        ended.finished = finished;
        ended.showdown = showdown;
        for (const auto& [seat, stack] : stacks_) ended.stacks.push_back(PotShare{seat, stack});
        observer_.onHandEnded(ended);
    }

    TableObserver& observer_;
    int seats_;
    GameState street_ = PREFLOP;
    unsigned long long highest_ = 0;
    unsigned long long pot_ = 0;
    std::map<int, unsigned long long> round_;
    std::map<int, unsigned long long> stacks_;
};

}  // namespace tabletest
}  // namespace poker
