// The session around the hands: newcomers, the human sitting out, a table waiting for
// players, leaving mid-hand, and the order of the records the observers are told.

#include <mutex>

#include "SessionFixture.h"
#include "stage/base/Log.h"

namespace {

using enginetest::Move;
using tabletest::Human;

// Log lines with their priority, while it lives.
class PriorityLog {
public:
    PriorityLog() {
        previous_ = stage::setLogSink([this](stage::LogPriority p, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back({p, line});
        });
    }
    ~PriorityLog() { stage::setLogSink(std::move(previous_)); }
    int count(stage::LogPriority p, const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& [priority, line] : lines_) n += priority == p && line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<stage::LogPriority, std::string>> lines_;
    stage::LogSink previous_;
};

class SessionFlowTest : public tabletest::SessionTest {
protected:
    void threeSeats(unsigned long long humanStack) {
        open(tabletest::humanProfile(humanStack));
        seatHuman();
        seatOpponent(1, 1000);
        seatOpponent(2, 1000);
        stack({{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}}, "Qc 9h 5d 3s Jc");
    }
};

TEST_F(SessionFlowTest, NewcomerSitsTheHandOutAndIsRecordedNowhere) {
    threeSeats(1000);
    // Nobody leaves before the deal (one draw per opponent); the first turn brings somebody.
    draws = {0.0, 0.0, 0.99, 0.99};
    policy.script(1, {{poker::FOLD, 0}});
    play({{Human::FOLD}});

    ASSERT_EQ(view.seated.size(), 4u);
    const poker::SeatShown& newcomer = view.seated.back();
    EXPECT_TRUE(newcomer.newcomer);
    EXPECT_TRUE(session->isSeated(newcomer.seat));
    EXPECT_GT(newcomer.seat, 2);
    // Not dealt in: no record names it, and its stack is as it came.
    for (const poker::HandStarted& h : ledger.started) {
        for (const poker::SeatAtStart& s : h.seats) EXPECT_NE(s.seat, newcomer.seat);
    }
    for (const poker::PotShare& s : ledger.ended.at(0).stacks) EXPECT_NE(s.seat, newcomer.seat);
    EXPECT_EQ(session->stackOf(newcomer.seat), newcomer.profile.cash);
    EXPECT_TRUE(ledger.faults.empty());
    // The next deal plays it in.
    scriptSeat(newcomer.seat);
    ASSERT_TRUE(session->dealNextHand());
    bool dealtIn = false;
    for (const poker::SeatAtStart& s : ledger.started.back().seats) dealtIn = dealtIn || s.seat == newcomer.seat;
    EXPECT_TRUE(dealtIn);
}

TEST_F(SessionFlowTest, HumanWithoutChipsSitsOutAndIsOfferedChips) {
    open(tabletest::humanProfile(0));
    seatHuman();
    seatOpponent(1, 1000);
    seatOpponent(2, 1000);
    ASSERT_TRUE(session->dealNextHand());
    EXPECT_EQ(view.sittingOut, std::vector<int>{0});
    EXPECT_EQ(view.freeChipsOffers, std::vector<int>{2});
    for (const poker::SeatAtStart& s : ledger.started.at(0).seats) EXPECT_NE(s.seat, 0);

    // Refilled between hands: level x 1000, stored at once.
    session->refillHuman();
    EXPECT_EQ(session->stackOf(0), 2000u);
    EXPECT_EQ(storedHuman().cash, 2000u);
}

TEST_F(SessionFlowTest, WaitingForPlayersIsAnInfoLineInWords) {
    PriorityLog log;
    exhaustRoster();
    open(tabletest::humanProfile(1000));
    seatHuman();
    EXPECT_FALSE(session->dealNextHand());
    EXPECT_EQ(view.messages, std::vector<poker::TableMessage>{poker::TableMessage::WAITING_FOR_PLAYERS});
    EXPECT_EQ(log.count(stage::LogPriority::Info, "waiting for players: 1 seat can play"), 1);
    EXPECT_EQ(log.count(stage::LogPriority::Error, ""), 0);
    EXPECT_TRUE(ledger.started.empty());
}

// A kill of the program at any moment finds the stored human without the chips it bid.
TEST_F(SessionFlowTest, StoredHumanNeverHoldsChipsBid) {
    threeSeats(1000);
    policy.script(1, {{poker::CALL, 300}});
    policy.script(2, {{poker::CALL, 300}});
    ASSERT_TRUE(session->dealNextHand());
    session->startTurns();
    ASSERT_TRUE(view.turn);
    ASSERT_TRUE(session->raiseTo(300));
    scheduler.update(0.016f);  // the raise is applied
    EXPECT_EQ(session->stackOf(0), 700u);
    EXPECT_EQ(storedHuman().cash, 700u);
    // Leaving mid-hand: the bid stays on the table, the hand is recorded as cut off.
    session->leave();
    EXPECT_EQ(storedHuman().cash, 700u);
    ASSERT_EQ(ledger.ended.size(), 1u);
    EXPECT_FALSE(ledger.ended[0].finished);
    EXPECT_TRUE(session->hasLeft());
    EXPECT_FALSE(session->dealNextHand());
}

// The human's picker starts at the game's smallest legal raise, counted above the own bid:
// first to act before the flop, a raise must reach twice the big blind.
TEST_F(SessionFlowTest, TheHumansPickerStartsAtTheSmallestLegalRaise) {
    threeSeats(1000);
    ASSERT_TRUE(session->dealNextHand());
    session->startTurns();
    ASSERT_TRUE(view.turn);
    const poker::HumanTurn& turn = *view.turn;
    const std::uint64_t blind = turn.numbers.possibleMinBid;
    ASSERT_GT(blind, 0u);
    EXPECT_EQ(turn.numbers.maxBid, blind);
    EXPECT_EQ(turn.numbers.minRaiseTotal, 2 * blind);
    ASSERT_TRUE(turn.plan.pickerUsed);
    EXPECT_EQ(turn.plan.pickerMin, 2 * blind - turn.numbers.humanBid);
    EXPECT_EQ(turn.plan.callValue, blind - turn.numbers.humanBid);
}

// After the settings dialog: a reset of the statistics gives the stored chips at the next
// deal, and the name and experience follow at once; without a reset the stack stays.
TEST_F(SessionFlowTest, SettingsAreReadAgainAndAResetBringsItsChipsAtTheNextDeal) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        open(tabletest::humanProfile(1000));
        seatHuman();
        seatOpponent(1, 1000);
        seatOpponent(2, 1000);
        const int handsBefore = Settings::statsHandsPlayed();
        poker::PlayerInfo changed = storedHuman();
        changed.name = "Renamed";
        if (reset) {
            changed.level = 1;
            changed.score = 0;
            changed.scoreNextLevel = 15;
            changed.cash = 1000;
        }
        session->refillSeat(0, 4321);  // the stack the table holds now
        poker::PlayersBuilder::getInstance()->save(changed);
        session->applySettings(handsBefore);
        ASSERT_TRUE(view.humanProfile);
        EXPECT_EQ(view.humanProfile->name, "Renamed");
        EXPECT_EQ(session->profileOf(0)->level, reset ? 1 : 2);
        ASSERT_TRUE(session->dealNextHand());
        EXPECT_EQ(ledger.started.back().seats.at(0).stack, reset ? 1000u : 4321u);
        session.reset();
        view = tabletest::RecordingTableView{};
    }
}

// Leaving stores every seat: opponents as they leave (an empty stack comes back as
// level x 1000), and hands them back to the roster.
TEST_F(SessionFlowTest, LeavingStoresEverySeatAndHandsThemBack) {
    open(tabletest::humanProfile(1000));
    seatHuman();
    seatOpponent(1, 0);
    seatOpponent(2, 777);
    const poker::PlayerInfo broke = *session->profileOf(1);
    const poker::PlayerInfo rich = *session->profileOf(2);
    session->leave();
    EXPECT_EQ(stored(broke.id).cash, 1000u * static_cast<unsigned>(broke.level));
    EXPECT_EQ(stored(rich.id).cash, 777u);
    EXPECT_EQ(storedHuman().cash, 1000u);
    // Both are free again: the roster can hand out all twenty.
    std::vector<poker::PlayerInfo> taken;
    poker::PlayerInfo info;
    while (poker::PlayersBuilder::getInstance()->buildRandomAI(info, 0)) taken.push_back(info);
    for (const poker::PlayerInfo& t : taken) poker::PlayersBuilder::getInstance()->setPlayerUnused(t);
    EXPECT_EQ(taken.size(), 20u);
}

// The unseen table's value is the session's: its seats, those seated later included, and
// its view hear it.
TEST_F(SessionFlowTest, NoHumanModeReachesEverySeatAndTheView) {
    open(tabletest::humanProfile(1000));
    seatHuman();
    seatOpponent(1, 1000);
    for (const bool on : {true, false, true}) {
        session->setNoHumanMode(on);
        EXPECT_EQ(session->noHumanMode(), on);
        for (int seat : session->seatNumbers()) EXPECT_EQ(session->game()->getPlayer(seat)->answerAtOnce, on) << seat;
    }
    seatOpponent(2, 1000);
    EXPECT_TRUE(session->game()->getPlayer(2)->answerAtOnce);
    EXPECT_EQ(view.unseen, (std::vector<bool>{true, false, true}));
    session->setNoHumanMode(false);
}

TEST_F(SessionFlowTest, RecordsComeInTheirOrder) {
    threeSeats(1000);
    policy.script(1, {{poker::CALL, 100}, {poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}});
    policy.script(2, {{poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}});
    play({{Human::CALL}, {Human::CHECK}, {Human::CHECK}, {Human::CHECK}});
    const std::vector<std::string> start = {"started", "blind", "blind", "cards", "cards", "cards", "action"};
    ASSERT_GE(ledger.order.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(ledger.order.begin(), ledger.order.begin() + 7), start);
    EXPECT_EQ(ledger.order.back(), "ended");
    const std::vector<std::string> end(ledger.order.end() - 5, ledger.order.end());
    EXPECT_EQ(end, (std::vector<std::string>{"shown", "shown", "shown", "pot", "ended"}));
    ASSERT_EQ(ledger.streets.size(), 3u);
    EXPECT_EQ(ledger.streets[2].board, enginetest::cards("Qc 9h 5d 3s Jc"));
    const poker::HandStarted& h = ledger.started.at(0);
    EXPECT_EQ(h.buttonSeat, 0);
    EXPECT_EQ(h.smallBlindSeat, 1);
    EXPECT_EQ(h.bigBlindSeat, 2);
    EXPECT_EQ(h.bigBlind, 100u);
    EXPECT_EQ(ledger.holeCards.at(0).cards[0], enginetest::card("7s"));
    EXPECT_EQ(ledger.holeCards.at(0).cards[1], enginetest::card("2d"));
    // Seat 1 wins with aces: its best cards are the pair and the three best of the rest.
    const poker::PotAwarded& pot = ledger.pots.at(0);
    EXPECT_EQ(pot.amount, 300u);
    EXPECT_EQ(pot.contributors, (std::vector<int>{1, 2, 0}));
    ASSERT_EQ(pot.winners.size(), 1u);
    EXPECT_EQ(pot.winners[0].seat, 1);
    EXPECT_TRUE(ledger.faults.empty());
}

}  // namespace
