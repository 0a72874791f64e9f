// The seating list of a game: lookups, leaving seats, the button's rotation, and what a
// seat reads of the game while it decides.
#include "engine/Game.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "TableDriver.h"
#include "engine/Player.h"

namespace {

using enginetest::TableDriver;
using poker::BET;
using poker::CALL;
using poker::CHECK;
using poker::FOLD;

// The seats are added as 4 and then 0, so their place in the list never matches their number. A
// lookup that took the number for an index would fail here. Seat 7 does not exist: getPlayer gives
// null for it, and isHuman gives false.
TEST(GameSeats, LookupsBySeatNumberAndType) {
    TableDriver table(50);
    poker::Player* robot = table.seat(4, 1000);
    poker::Player* human = table.seat(0, 1000, poker::HUMAN);
    EXPECT_EQ(table.game->getPlayer(4), robot);
    EXPECT_EQ(table.game->getPlayer(0), human);
    EXPECT_EQ(table.game->getPlayer(7), nullptr);
    EXPECT_TRUE(table.game->isHuman(0));
    EXPECT_FALSE(table.game->isHuman(4));
    EXPECT_FALSE(table.game->isHuman(7));
    EXPECT_EQ(table.game->getHumanPlayer(), human);
    // Nothing has been dealt or bid yet, so the smallest bid is the big blind the driver was made
    // with.
    EXPECT_EQ(table.game->getPossibleMinBid(), 50u);
}

// The call returns the one seat left, and null while two or more are still in. Here it goes from
// three seats standing (null) to two (null) to b alone.
TEST(GameSeats, TheLastSeatStandingIsNamedOnlyWhenAllOthersFolded) {
    TableDriver table(50);
    poker::Player* a = table.seat(0, 1000);
    poker::Player* b = table.seat(1, 1000);
    poker::Player* c = table.seat(2, 1000);
    EXPECT_EQ(table.game->isAllPlayersFoldExceptOne(), nullptr);
    a->folded = true;
    EXPECT_EQ(table.game->isAllPlayersFoldExceptOne(), nullptr);
    c->folded = true;
    EXPECT_EQ(table.game->isAllPlayersFoldExceptOne(), b);
    b->allIn = true;  // all in is still standing
    EXPECT_EQ(table.game->isAllPlayersFoldExceptOne(), b);
}

// The count a deciding seat reads is the length of the list it stands for, whoever folded
// or went all in.
TEST(GameSeats, TheActiveCountIsTheActiveListsLength) {
    // Both vectors are indexed by seat number, so each needs four entries to match the four seats
    // made in the loop.
    struct Row {
        const char* name;
        std::vector<bool> folded;
        std::vector<bool> allIn;
    };
    // In the third row seats 0 and 3 folded and seat 1 is all in, which leaves seat 2 as the only
    // one that can act. In the last row the count has to reach zero and the list has to be empty.
    const Row rows[] = {
        {"everyone in", {false, false, false, false}, {false, false, false, false}},
        {"one folded", {false, true, false, false}, {false, false, false, false}},
        {"folds and all-ins", {true, false, false, true}, {false, true, false, false}},
        {"nobody can act", {true, true, false, false}, {false, false, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(50);
        std::vector<poker::Player*> seats;
        for (int id = 0; id < 4; ++id) seats.push_back(table.seat(id, 1000));
        int expected = 0;
        for (size_t i = 0; i < seats.size(); ++i) {
            seats[i]->folded = row.folded[i];
            seats[i]->allIn = row.allIn[i];
            // The expected number comes from isActive() itself, so the test ties the count and the
            // list to that one rule and does not restate the rule.
            expected += seats[i]->isActive() ? 1 : 0;
        }
        EXPECT_EQ(table.game->countActivePlayers(), expected);
        EXPECT_EQ(static_cast<size_t>(table.game->countActivePlayers()), table.game->getActivePlayers().size());
    }
}

// Each seat keys its opponentModel by the Player pointer, so removePlayer has to take the leaving
// seat out of the others' models as well as out of the seating list. Otherwise they would go on
// averaging over a player who is no longer at the table.
TEST(GameSeats, ALeavingSeatIsForgottenByTheOthers) {
    TableDriver table(50);
    poker::Player* a = table.seat(0, 1000);
    poker::Player* b = table.seat(1, 1000);
    poker::Player* c = table.seat(2, 1000);
    a->notifyPlayerAction(b, BET);
    c->notifyPlayerAction(b, BET);
    // Proves that the entry existed before the removal; without this the checks for empty models
    // below could pass for nothing.
    ASSERT_EQ(a->opponentModel.count(b), 1u);
    table.game->removePlayer(b);
    EXPECT_EQ(table.game->players, (std::vector<poker::Player*>{a, c}));
    EXPECT_TRUE(a->opponentModel.empty());
    EXPECT_TRUE(c->opponentModel.empty());

    poker::Player stranger(nullptr, poker::COMPUTER, 5, 8);
    table.game->removePlayer(&stranger);  // not at the table: nothing happens
    EXPECT_EQ(table.game->players.size(), 2u);
}

// With seats 1, 3, 5 and 7 the button starts at 1 and moves to 3. Seat 3 then leaves, and the next
// button is 5, the first number above 3, although the old dealer is gone from the list. When seat
// 7 leaves, nothing is above 5 and the button returns to 1.
TEST(GameSeats, TheButtonMovesOnFromTheSeatNumberOfADealerWhoLeft) {
    TableDriver table(50);
    for (int id : {1, 3, 5, 7}) table.seat(id, 1000);
    // A missing dealer reads as -1, which is no seat number, so the comparison fails with a
    // message and no null pointer is followed.
    auto dealer = [&] { return table.game->dealer ? table.game->dealer->id : -1; };
    table.game->newDeal();
    EXPECT_EQ(dealer(), 1);
    table.game->resetPlayers();
    table.game->newDeal();
    EXPECT_EQ(dealer(), 3);
    table.game->removePlayer(table.game->getPlayer(3));
    table.game->resetPlayers();
    table.game->newDeal();
    EXPECT_EQ(dealer(), 5);
    table.game->removePlayer(table.game->getPlayer(7));
    table.game->resetPlayers();
    table.game->newDeal();
    EXPECT_EQ(dealer(), 1);  // wraps past the highest seat
}

// Of the four seats only 0 and 3 have chips and are not folded, so the hand must count as heads-up
// although four players are seated.
TEST(GameSeats, SeatsSittingOutOrWithoutChipsAreNotDealtIn) {
    TableDriver table(50);
    table.seat(0, 1000);
    table.seat(1, 0);
    table.seat(2, 1000)->folded = true;  // the table keeps a newcomer out this way
    table.seat(3, 1000);
    table.game->newDeal();
    EXPECT_TRUE(table.game->headsUp);
    EXPECT_EQ(table.gui.callsStartingWith("card 1 ").size(), 0u);
    EXPECT_EQ(table.gui.callsStartingWith("card 2 ").size(), 0u);
    EXPECT_EQ(table.gui.callsStartingWith("card 0 ").size(), 2u);
    EXPECT_EQ(table.gui.callsStartingWith("card 3 ").size(), 2u);
    // The fixed positions rely on the order in which a deal reports to the display: current seat,
    // dealer, small blind, big blind. The next test checks that order in full.
    EXPECT_EQ(table.gui.calls[1], "dealer 0");
    EXPECT_EQ(table.gui.calls[3], "bigBlind 3");
}

TEST(GameSeats, TurnsAndDealingGoBySeatNumberReportsBySeatingOrder) {
    // Seated in the order 2, 0, 3, 1; seat 3 sits the hand out.
    TableDriver table(50);
    // Seating order and seat numbers differ on purpose here. If they were the same, the test could
    // not tell which of the two the game follows.
    for (int id : {2, 0, 3, 1}) table.seat(id, 1000);
    // Aces in seat 0 beat the kings in seat 2 and the seven-high hand in seat 1, as this board
    // completes no straight or flush for them.
    table.stack({{0, "Ah Ad"}, {1, "7c 2d"}, {2, "Kh Kd"}}, "Js 9c 5h 4d 3s");
    table.policy.script(0, {{CALL, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(1, {{CALL, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(2, {{CHECK, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.game->resetPlayers();
    table.game->getPlayer(3)->folded = true;
    // Clearing comes last, right before newDeal, so that index 0 of the recording is the deal's
    // own first call.
    table.gui.clear();
    table.game->newDeal();
    const std::vector<std::string> deal = table.gui.calls;
    ASSERT_GE(deal.size(), 4u);
    EXPECT_EQ(deal[0], "current 0");  // button 0, blinds 1 and 2, the button first
    EXPECT_EQ(deal[1], "dealer 0");
    EXPECT_EQ(deal[2], "smallBlind 1");
    EXPECT_EQ(deal[3], "bigBlind 2");
    std::vector<std::string> dealtTo;
    // Six characters keep "card" and a one-digit seat and cut off the card itself. Two rounds of
    // one card each are expected, by seat number, without seat 3.
    for (const std::string& c : table.gui.callsStartingWith("card ")) dealtTo.push_back(c.substr(0, 6));
    EXPECT_EQ(dealtTo, (std::vector<std::string>{"card 0", "card 1", "card 2", "card 0", "card 1", "card 2"}));
    std::vector<std::string> stacks;
    for (const std::string& c : table.gui.callsStartingWith("cash ")) stacks.push_back(c);
    ASSERT_GE(stacks.size(), 4u);
    // Only the last four reports are compared, those that show both blinds paid: 1000 - 50 = 950
    // for seat 2 and 1000 - 25 = 975 for seat 1. They come in seating order and include the seat
    // sitting out.
    EXPECT_EQ(std::vector<std::string>(stacks.end() - 4, stacks.end()),
              (std::vector<std::string>{"cash 2 950", "cash 0 1000", "cash 3 1000", "cash 1 975"}));

    table.game->nextTurn();
    ASSERT_TRUE(table.run());
    // Every seat's rank in seating order, the seat sitting out with nothing.
    const std::vector<std::string> ranks = table.gui.callsStartingWith("rank ");
    ASSERT_EQ(ranks.size(), 4u);
    EXPECT_EQ(ranks[0].substr(0, 7), "rank 2 ");
    EXPECT_EQ(ranks[1].substr(0, 7), "rank 0 ");
    EXPECT_EQ(ranks[2], "rank 3 0 0");
    EXPECT_EQ(ranks[3].substr(0, 7), "rank 1 ");
    // Three seats put in 50 each, and seat 0 takes all 150. The winners must also be the last
    // thing the display hears of the hand.
    EXPECT_EQ(table.gui.calls.back(), "winners 0:150");
    EXPECT_TRUE(table.policy.unscripted().empty());
    EXPECT_EQ(table.policy.movesLeft(), 0u);
}

// Records what the deciding seat reads through the game at each decision.
class ReadingPolicy : public enginetest::ScriptedPolicy {
public:
    struct Reading {
        int seat;
        poker::GameState street;
        unsigned long long maxBid, ownBid, totalPot, minBid;
        int boardCards;
        size_t active;
    };
    // The values are read before the scripted move is chosen, so a reading never includes the
    // seat's own coming bid. The inner block gives mutex_ back before the base class decides.
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        poker::GameInterface& game = *seat.game;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            readings_.push_back({seat.id, game.getGameState(), game.getMaxBid(), game.getPlayerBid(&seat),
                                 game.getTotalPot(), game.getPossibleMinBid(),
                                 handeval::numCards(game.getBoardCards()), game.getActivePlayers().size()});
        }
        ScriptedPolicy::decide(seat, action, amount);
    }
    // Returns a copy, so the caller can go through it without holding the lock.
    std::vector<Reading> readings() {
        std::lock_guard<std::mutex> lock(mutex_);
        return readings_;
    }

private:
    std::mutex mutex_;
    std::vector<Reading> readings_;
};

TEST(GameSeats, ASeatReadsTheRoundThroughTheGame) {
    TableDriver table(50);
    ReadingPolicy reading;
    // This policy replaces the driver's own on each seat, which is why the script checks at the
    // end ask reading and not table.policy.
    for (int id = 0; id < 3; ++id) table.seat(id, 1000)->policy = &reading;
    // Six decisions follow: 0 calls, 1 calls and 2 checks before the flop, then 1 bets 80 and both
    // 2 and 0 fold. That fold ends the hand, so there is no seventh reading.
    reading.script(0, {{CALL, 50}, {FOLD, 0}});
    reading.script(1, {{CALL, 50}, {BET, 80}});
    reading.script(2, {{CHECK, 50}, {FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    const std::vector<ReadingPolicy::Reading> r = reading.readings();
    ASSERT_EQ(r.size(), 6u);
    // Pre-flop, the button facing the blinds.
    EXPECT_EQ(r[0].seat, 0);
    EXPECT_EQ(r[0].street, poker::PREFLOP);
    EXPECT_EQ(r[0].maxBid, 50u);
    EXPECT_EQ(r[0].ownBid, 0u);
    // The blinds, 25 + 50, count in the total although they are still bids in front of the seats.
    EXPECT_EQ(r[0].totalPot, 75u);
    EXPECT_EQ(r[0].boardCards, 0);
    EXPECT_EQ(r[0].active, 3u);
    // The big blind's option.
    EXPECT_EQ(r[2].seat, 2);
    EXPECT_EQ(r[2].maxBid, 50u);
    EXPECT_EQ(r[2].ownBid, 50u);
    // A new round starts with no bids, the pot collected and the flop out.
    EXPECT_EQ(r[3].seat, 1);
    EXPECT_EQ(r[3].street, poker::FLOP);
    EXPECT_EQ(r[3].maxBid, 0u);
    EXPECT_EQ(r[3].ownBid, 0u);
    EXPECT_EQ(r[3].totalPot, 150u);
    EXPECT_EQ(r[3].boardCards, 3);
    EXPECT_EQ(r[3].minBid, 50u);
    EXPECT_EQ(r[5].seat, 0);
    EXPECT_EQ(r[5].maxBid, 80u);
    // The 150 collected before the flop plus seat 1's bet of 80, which is not collected yet.
    EXPECT_EQ(r[5].totalPot, 230u);
    EXPECT_EQ(r[5].active, 2u);  // seat 2 folded
    EXPECT_TRUE(reading.unscripted().empty());
    EXPECT_EQ(reading.movesLeft(), 0u);
}

}  // namespace
