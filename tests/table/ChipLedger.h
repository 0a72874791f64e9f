#pragma once
// An observer that rebuilds a hand's chip flow from the session's records alone: each
// seat's stack from HandStarted, less what every action took, plus uncalled returns and
// pot shares. It notes every record that disagrees with its own account, and the order
// the records came in.

#include <map>
#include <string>
#include <vector>

#include "table/TableObserver.h"

namespace tabletest {

class ChipLedger : public poker::TableObserver {
public:
    void onHandStarted(const poker::HandStarted& r) override {
        note("started");
        started.push_back(r);
        stacks.clear();
        chipsIn = 0;
        for (const poker::SeatAtStart& s : r.seats) stacks[s.seat] = s.stack;
    }
    void onHoleCards(const poker::HoleCardsDealt& r) override {
        note("cards");
        holeCards.push_back(r);
    }
    void onAction(const poker::ActionTaken& r) override {
        note(r.blind ? "blind" : "action");
        actions.push_back(r);
        if (!stacks.count(r.seat)) fault("action of a seat not dealt in");
        stacks[r.seat] -= r.added;
        chipsIn += r.added;
        if (stacks[r.seat] != r.stackAfter) fault("action stack of seat " + std::to_string(r.seat));
    }
    void onStreet(const poker::StreetDealt& r) override {
        note("street");
        streets.push_back(r);
    }
    void onUncalledReturned(const poker::UncalledReturned& r) override {
        note("uncalled");
        uncalled.push_back(r);
        stacks[r.seat] += r.amount;
        chipsIn -= r.amount;
        if (stacks[r.seat] != r.stackAfter) fault("uncalled stack of seat " + std::to_string(r.seat));
    }
    void onShownHand(const poker::ShownHand& r) override {
        note("shown");
        shown.push_back(r);
    }
    void onPotAwarded(const poker::PotAwarded& r) override {
        note("pot");
        pots.push_back(r);
        unsigned long long paid = 0;
        for (const poker::PotShare& share : r.winners) {
            stacks[share.seat] += share.amount;
            paid += share.amount;
        }
        if (paid != r.amount) fault("pot " + std::to_string(r.index) + " shares do not add up");
        chipsIn -= r.amount;
    }
    void onHandEnded(const poker::HandEnded& r) override {
        note("ended");
        ended.push_back(r);
        if (r.finished && chipsIn != 0) fault("chips bid and chips paid differ");
        for (const poker::PotShare& s : r.stacks) {
            if (stacks[s.seat] != s.amount) fault("end stack of seat " + std::to_string(s.seat));
        }
    }

    // The stack of `seat` by the ledger's own account.
    unsigned long long stackOf(int seat) const {
        auto it = stacks.find(seat);
        return it == stacks.end() ? 0 : it->second;
    }

    std::vector<std::string> order;
    std::vector<std::string> faults;
    std::vector<poker::HandStarted> started;
    std::vector<poker::HoleCardsDealt> holeCards;
    std::vector<poker::ActionTaken> actions;
    std::vector<poker::StreetDealt> streets;
    std::vector<poker::UncalledReturned> uncalled;
    std::vector<poker::ShownHand> shown;
    std::vector<poker::PotAwarded> pots;
    std::vector<poker::HandEnded> ended;

private:
    void note(const char* what) { order.emplace_back(what); }
    void fault(const std::string& what) { faults.push_back(what); }

    std::map<int, unsigned long long> stacks;
    long long chipsIn = 0;  // bid and not yet paid out
};

}  // namespace tabletest
