/*
 * Looks up seats in a hand's record and checks the record's chips by arithmetic. The check adds up
 * each pot's shares, replays the records from the start stacks, compares the result with the
 * stored end stacks and, for a finished hand, balances chips in against chips out.
 */
#include "table/HandRecord.h"

#include <map>

namespace poker {

const SeatRecord* HandRecord::seat(int seatNumber) const {
    for (const SeatRecord& s : seats)
        if (s.seat == seatNumber) return &s;
    return nullptr;
}

const SeatRecord* HandRecord::humanSeat() const {
    for (const SeatRecord& s : seats)
        if (s.human) return &s;
    return nullptr;
}

std::optional<std::vector<unsigned long long>> HandRecord::rebuiltStacks() const {
    std::map<int, unsigned long long> stack;
    for (const SeatRecord& s : seats) stack[s.seat] = s.startStack;
    auto at = [&](int seatNumber) -> unsigned long long* {
        auto it = stack.find(seatNumber);
        return it == stack.end() ? nullptr : &it->second;
    };
    for (const ActionTaken& a : actions) {
        unsigned long long* s = at(a.seat);
        // Amounts are unsigned, so without this test a stack of 50 less 80 would wrap round to a
        // huge number.
        if (!s || a.added > *s) return std::nullopt;
        *s -= a.added;
    }
    // Returns and winnings go on after all moves are taken off, so they cannot cover a move larger
    // than the stack.
    for (const UncalledReturned& r : returns) {
        unsigned long long* s = at(r.seat);
        if (!s) return std::nullopt;
        *s += r.amount;
    }
    for (const PotAwarded& p : pots) {
        for (const PotShare& w : p.winners) {
            unsigned long long* s = at(w.seat);
            if (!s) return std::nullopt;
            *s += w.amount;
        }
    }
    std::vector<unsigned long long> out;
    // Following the order of `seats` lets the caller match the two lists by index.
    for (const SeatRecord& s : seats) out.push_back(stack[s.seat]);
    return out;
}

std::string HandRecord::chipFlowProblem() const {
    for (const PotAwarded& p : pots) {
        unsigned long long shares = 0;
        for (const PotShare& w : p.winners) shares += w.amount;
        if (shares != p.amount)
            return "pot " + std::to_string(p.index) + " holds " + std::to_string(p.amount) + " but pays " +
                   std::to_string(shares);
    }
    // For example, 1000 less 200 put in, plus 50 returned and 300 won, rebuilds to 1150.
    const auto rebuilt = rebuiltStacks();
    if (!rebuilt) return "a record names a seat not dealt in, or takes more chips than it had";
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if ((*rebuilt)[i] != seats[i].endStack)
            return "seat " + std::to_string(seats[i].seat) + " rebuilds to " + std::to_string((*rebuilt)[i]) +
                   " but ended with " + std::to_string(seats[i].endStack);
    }
    // Everything put in and not returned is paid out, unless the hand was cut off.
    if (finished) {
        // If 40 and 100 go in and 60 comes back, the pot must be 80: 140 on both sides.
        unsigned long long in = 0, out = 0;
        for (const ActionTaken& a : actions) in += a.added;
        for (const UncalledReturned& r : returns) out += r.amount;
        for (const PotAwarded& p : pots) out += p.amount;
        if (in != out)
            return "chips put in (" + std::to_string(in) + ") differ from chips paid back (" + std::to_string(out) + ")";
    }
    return {};
}

}  // namespace poker
