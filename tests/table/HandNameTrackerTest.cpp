/*
 * Sends table events to a HandNameTracker and checks the hand name, the opponent count and the
 * change counter after each one. Small builders make the events, and play() runs a list of steps
 * through a single tracker, so each step depends on those before it. A hand has to start before
 * its cards are dealt, because the start tells the tracker which seat is the human's.
 */
#include "table/HandNameTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Cards.h"

namespace {

using namespace poker;
using enginetest::cards;

// A human value that matches none of the seats, such as -1, gives a hand in which no seat is
// marked as human.
HandStarted started(std::vector<int> seats, int human) {
    HandStarted h;
    h.handNumber = 1;
    for (int seat : seats) {
        SeatAtStart s;
        s.seat = seat;
        s.human = seat == human;
        s.stack = 1000;
        h.seats.push_back(s);
    }
    return h;
}

// at() throws if the text holds fewer than two cards, so a mistyped case fails instead of reading
// past the end.
HoleCardsDealt hole(int seat, const char* names) {
    HoleCardsDealt d;
    d.seat = seat;
    const std::vector<int> c = cards(names);
    d.cards[0] = c.at(0);
    d.cards[1] = c.at(1);
    return d;
}

ActionTaken move(int seat, Action action) {
    ActionTaken a;
    a.seat = seat;
    a.action = action;
    return a;
}

// The board is the whole board so far, not just the new card: the turn is given as four cards.
StreetDealt street(GameState s, const char* board) {
    StreetDealt d;
    d.street = s;
    d.board = cards(board);
    return d;
}

struct Step {
    const char* what;
    std::function<void(HandNameTracker&)> tell;
    std::string name;  // the line's words after the step
    // Not compared while the name is empty; the zeros in those steps are fillers.
    int opponents;     // while holding
    bool changed;      // the step changed what the line shows
};

void play(const std::vector<Step>& steps) {
    HandNameTracker tracker;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Only whether the counter moved is compared, not by how much, so a step may raise it more
        // than once.
        const unsigned before = tracker.changes();
        step.tell(tracker);
        EXPECT_EQ(tracker.name(), step.name);
        EXPECT_EQ(tracker.holding(), !step.name.empty());
        // held() is read only while a hand is held, which the line above ties to a name that is
        // not empty.
        if (tracker.holding()) {
            EXPECT_EQ(tracker.held().opponents, step.opponents);
        }
        EXPECT_EQ(tracker.changes() != before, step.changed);
    }
}

TEST(HandNameTrackerTest, TheLineFollowsTheHumansHandStreetByStreet) {
    // Seats 0, 2, 5 and 7 give the human three opponents. Seat 7's fold makes it two and counts as
    // a change although the name stays the same, while a fold from seat 3, which was not dealt in,
    // alters nothing. The end of the hand clears the line, and the next start counts afresh from
    // its own seats. After the human folds, later streets must not bring the name back.
    play({
        {"a hand of four seats starts", [](auto& t) { t.onHandStarted(started({0, 2, 5, 7}, 0)); }, "", 0, false},
        {"an opponent's cards", [](auto& t) { t.onHoleCards(hole(2, "As Ad")); }, "", 0, false},
        {"the human's cards", [](auto& t) { t.onHoleCards(hole(0, "Kh Kd")); }, "Pair of Kings", 3, true},
        {"a call", [](auto& t) { t.onAction(move(5, CALL)); }, "Pair of Kings", 3, false},
        {"an opponent folds", [](auto& t) { t.onAction(move(7, FOLD)); }, "Pair of Kings", 2, true},
        {"the flop", [](auto& t) { t.onStreet(street(FLOP, "Ks 7d 2c")); }, "Three of a kind, Kings", 2, true},
        {"the turn", [](auto& t) { t.onStreet(street(TURN, "Ks 7d 2c 7h")); }, "Full house, Kings full of Sevens", 2,
         true},
        {"a seat that is not in the hand", [](auto& t) { t.onAction(move(3, FOLD)); }, "Full house, Kings full of Sevens",
         2, false},
        {"the hand ends", [](auto& t) { t.onHandEnded(HandEnded{}); }, "", 0, true},
        {"the next hand", [](auto& t) { t.onHandStarted(started({0, 2, 5}, 0)); }, "", 0, false},
        {"new cards", [](auto& t) { t.onHoleCards(hole(0, "9c 8d")); }, "Nine high", 2, true},
        {"the flop", [](auto& t) { t.onStreet(street(FLOP, "Ts Jh Qd")); }, "Straight, Queen high", 2, true},
        {"the human folds", [](auto& t) { t.onAction(move(0, FOLD)); }, "", 0, true},
        {"the turn after the fold", [](auto& t) { t.onStreet(street(TURN, "Ts Jh Qd Kd")); }, "", 0, false},
    });
}

TEST(HandNameTrackerTest, AHandTheHumanSitsOutShowsNothing) {
    // Seat 0 gets cards although it is not in the hand. A tracker that took seat 0 for the human
    // by default would show a pair of aces here.
    play({
        {"the human is not dealt in", [](auto& t) { t.onHandStarted(started({1, 2, 3}, -1)); }, "", 0, false},
        {"seat 0's cards are nobody's", [](auto& t) { t.onHoleCards(hole(0, "Ah As")); }, "", 0, false},
        {"the flop", [](auto& t) { t.onStreet(street(FLOP, "Ac 2d 3h")); }, "", 0, false},
    });
}

TEST(HandNameTrackerTest, TheHumanNeedNotSitAtSeatZero) {
    // Seats 1 and 6 are the two opponents. Seat 1's aces must stay hidden even though they arrive
    // before the human's own cards.
    play({
        {"the human at seat 4", [](auto& t) { t.onHandStarted(started({1, 4, 6}, 4)); }, "", 0, false},
        {"seat 1's cards", [](auto& t) { t.onHoleCards(hole(1, "Ah As")); }, "", 0, false},
        {"the human's cards", [](auto& t) { t.onHoleCards(hole(4, "Qc Jc")); }, "Queen high", 2, true},
        {"the flop", [](auto& t) { t.onStreet(street(FLOP, "2c 7c 9c")); }, "Flush, Queen high", 2, true},
    });
}

}  // namespace
