#include "table/HandReplay.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "HandCases.h"
#include "table/HandRecordBuilder.h"

namespace {

using namespace historytest;

// Builds the record that the replays here start from. Anything but one record fails the test, and
// an empty record then stands in so that out[0] is not read from an empty vector.
HandRecord recordOf(const HandScript& script) {
    std::vector<HandRecord> out;
    {
        HandRecordBuilder recorder([&](const HandRecord& r) { out.push_back(r); });
        script.play(recorder);
    }
    EXPECT_EQ(out.size(), 1u);
    HandRecord r = out.empty() ? HandRecord{} : out[0];
    // The narration test reads this number back in the text of step 0, "Hand #1000".
    r.number = 1000;
    return r;
}

// An unknown name fails the test but still has to return something, hence the replay of an empty
// record.
HandReplay replayOf(const std::string& name) {
    for (const NamedHand& h : namedHands())
        if (h.name == name) return HandReplay(recordOf(h.make()));
    ADD_FAILURE() << "no hand " << name;
    return HandReplay(HandRecord{});
}

// The yardstick for the chip checks: whatever the step, the chips on the table must add up to
// this.
unsigned long long startChips(const HandRecord& r) {
    unsigned long long sum = 0;
    for (const SeatRecord& s : r.seats) sum += s.startStack;
    return sum;
}

// What a table view was last told: every seat's stack, bets on the felt, the pots, the
// board, and which cards lie face up.
class LastShownView : public ReplayView {
public:
    void seatTaken(const SeatShown& s) override { stacks[s.seat] = s.profile.cash; }
    // Stacks are left alone here, so it doesn't matter whether the seats are told before or after
    // the hand starts. The counter lets a test see that one showing starts the hand only once.
    void handStarting() override {
        board.clear();
        faceUp.clear();
        pots.clear();
        ++handsStarted;
    }
    void stackShown(int seat, std::uint64_t stack) override { stacks[seat] = stack; }
    // An entry in faceUp means the seat has cards, and its value tells whether they lie face up,
    // so cards dealt face down are entered too. lastCardSeen stays true once a card has been
    // marked as the last.
    void cardDealt(int seat, int, bool up, bool last) override {
        faceUp[seat] = up;
        lastCardSeen = lastCardSeen || last;
    }
    // A folded hand leaves the table unless every card is shown.
    void bidShown(int seat, Action action, std::uint64_t) override {
        if (action == FOLD && !showAll) faceUp.erase(seat);
    }
    void potsCollected(const std::vector<std::uint64_t>& p) override { pots = p; }
    void boardCardsShown(GameState, const std::vector<int>& cards) override {
        // Cards are appended, so each call must bring only the new ones. Sending the whole board
        // again on the turn would give 3 + 4 = 7 cards and no longer match the state.
        board.insert(board.end(), cards.begin(), cards.end());
    }
    void holeCardsTurned(int seat, bool up) override { faceUp[seat] = up; }
    // Takes the stack after the win as it is told instead of adding the amount, so a seat that
    // wins several pots ends on the last value given.
    void winnersAnnounced(const std::vector<WinnerShown>& winners) override {
        for (const WinnerShown& w : winners) stacks[w.seat] = w.stackAfter;
    }
    void foldWinAnnounced(int seat, std::uint64_t, std::uint64_t stackAfter) override { stacks[seat] = stackAfter; }

    std::map<int, std::uint64_t> stacks;
    // Set by the test, and it must equal the switch passed to the replay, because bidShown decides
    // by it whether a folded hand stays.
    bool showAll = false;
    std::map<int, bool> faceUp;  // seats with cards in front of them
    std::vector<std::uint64_t> pots;
    std::vector<int> board;
    int handsStarted = 0;
    bool lastCardSeen = false;
};

TEST(HandReplayTest, EveryStepOfEveryHandHoldsTheRecordsStacksAndEndsOnItsEndStacks) {
    for (const NamedHand& h : namedHands()) {
        SCOPED_TRACE(h.name);
        const HandRecord r = recordOf(h.make());
        const HandReplay replay(r);
        ASSERT_GT(replay.stepCount(), 3u);
        for (std::size_t k = 0; k < replay.stepCount(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k) + ": " + replay.describe(k));
            const ReplayState state = replay.stateAt(k, false);
            EXPECT_EQ(state.chipsOnTable(), startChips(r)) << "no chip is made or lost";
            // The index of a step counts within the list its kind belongs to: r.actions for an
            // action, r.returns for a return. The kind must be checked before the index is used.
            const ReplayStep& step = replay.step(k);
            if (step.kind == ReplayStepKind::ACTION) {
                const ActionTaken& a = r.actions[step.index];
                ASSERT_NE(state.seat(a.seat), nullptr);
                EXPECT_EQ(state.seat(a.seat)->stack, a.stackAfter);
                EXPECT_EQ(state.seat(a.seat)->bet, a.roundTotal);
                EXPECT_EQ(state.actingSeat, a.seat);
            } else if (step.kind == ReplayStepKind::RETURN) {
                const UncalledReturned& back = r.returns[step.index];
                EXPECT_EQ(state.seat(back.seat)->stack, back.stackAfter);
            }
            // Chips are unsigned, so taking too many from a stack would wrap round to a huge
            // number. No stack can rightly hold more than all the chips in play, and this bound
            // catches the wrap.
            for (const ReplaySeat& s : state.seats) EXPECT_LE(s.stack, startChips(r));
        }
        const ReplayState end = replay.stateAt(replay.stepCount() - 1, false);
        for (const SeatRecord& s : r.seats) EXPECT_EQ(end.seat(s.seat)->stack, s.endStack) << "seat " << s.seat;
        EXPECT_EQ(end.board, r.board);
        EXPECT_TRUE(end.pots.empty() || !r.finished) << "a finished hand pays every pot";
        // A step past the last is the last.
        EXPECT_EQ(replay.stateAt(replay.stepCount() + 5, false).step, replay.stepCount() - 1);
    }
}

TEST(HandReplayTest, ThePotsInTheMiddleAfterEachCollectionFollowTheAllInLevels) {
    // The levels in two_side_pots give 4 x 1,000 = 4,000, then 3 x 2,000 = 6,000, and 2 x 2,000 =
    // 4,000 once the flop bets of the last two are in. In fold_win_uncalled 300 + 50 + 300 = 650,
    // and two flop bets of 450 bring it to 1,550. Rows that aren't about a street carry PREFLOP.
    const struct {
        const char* hand;
        ReplayStepKind kind;
        GameState street;
        std::vector<std::uint64_t> pots;
    } cases[] = {
        // Alice all in for 1,000, Bob for 3,000, Carol and the human on.
        {"two_side_pots", ReplayStepKind::STREET, FLOP, {4000, 6000}},
        {"two_side_pots", ReplayStepKind::STREET, TURN, {4000, 6000, 4000}},
        {"two_side_pots", ReplayStepKind::SHOWDOWN, PREFLOP, {4000, 6000, 4000}},
        {"fold_win_uncalled", ReplayStepKind::STREET, FLOP, {650}},
        {"fold_win_uncalled", ReplayStepKind::STREET, RIVER, {1550}},
        // Nobody called the river bet: it came back, and the first pot's step collects.
        {"fold_win_uncalled", ReplayStepKind::POT, PREFLOP, {}},
        {"split_odd_chip", ReplayStepKind::STREET, FLOP, {125}},
        {"split_odd_chip", ReplayStepKind::SHOWDOWN, PREFLOP, {125}},
        {"human_left", ReplayStepKind::STREET, FLOP, {300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " at step kind " + std::to_string(static_cast<int>(c.kind)) + ", street " +
                     std::to_string(c.street));
        const HandReplay replay = replayOf(c.hand);
        const std::size_t k = replay.firstStepOf(c.kind, c.street);
        // Stops the case if the wanted step doesn't exist, before its index is used.
        ASSERT_LT(k, replay.stepCount());
        const ReplayState state = replay.stateAt(k, false);
        EXPECT_EQ(state.pots, c.pots);
        for (const ReplaySeat& s : state.seats) EXPECT_EQ(s.bet, 0u) << "seat " << s.seat << " has its bet in";
    }
}

TEST(HandReplayTest, AHandLeftMidwayEndsWithItsChipsStillInTheMiddle) {
    const HandReplay replay = replayOf("human_left");
    const ReplayState end = replay.stateAt(replay.stepCount() - 1, false);
    EXPECT_TRUE(end.seat(0)->folded) << "leaving folded the human's hand";
    // The flop: the human bet 200, Alice called, Bob raised to 600, the human folded.
    EXPECT_EQ(end.pots, (std::vector<std::uint64_t>{300}));
    EXPECT_EQ(end.seat(0)->bet, 200u);
    EXPECT_EQ(end.seat(1)->bet, 200u);
    EXPECT_EQ(end.seat(2)->bet, 600u);
    // The last step is the human's fold itself; with no pot awarded, there is nothing to show
    // after it.
    EXPECT_EQ(replay.step(replay.stepCount() - 1).kind, ReplayStepKind::ACTION);
}

TEST(HandReplayTest, CardsLieFaceUpAsTheyWereShownOrAllWithTheSwitch) {
    const struct {
        const char* hand;
        ReplayStepKind kind;
        bool showAll;
        std::vector<int> faceUp;  // seats whose cards lie face up
    } cases[] = {
        {"two_side_pots", ReplayStepKind::DEAL, false, {0}},
        {"two_side_pots", ReplayStepKind::DEAL, true, {0, 1, 2, 3}},
        {"two_side_pots", ReplayStepKind::SHOWDOWN, false, {0, 1, 2, 3}},
        {"fold_win_uncalled", ReplayStepKind::POT, false, {}},   // the human folded, nobody showed
        {"fold_win_uncalled", ReplayStepKind::POT, true, {0, 1, 2}},   // the folders' too, kept face up
        {"split_odd_chip", ReplayStepKind::DEAL, false, {0}},
        {"split_odd_chip", ReplayStepKind::SHOWDOWN, false, {0, 2}},
        {"human_left", ReplayStepKind::DEAL, true, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + (c.showAll ? " showing all" : ""));
        const HandReplay replay = replayOf(c.hand);
        const std::size_t k = replay.firstStepOf(c.kind);
        ASSERT_LT(k, replay.stepCount());
        std::vector<int> up;
        for (const ReplaySeat& s : replay.stateAt(k, c.showAll).seats)
            if (s.faceUp) up.push_back(s.seat);
        EXPECT_EQ(up, c.faceUp);
        // A view shown the same step turns the same cards up.
        LastShownView view;
        // The replay doesn't set this field in the view, so without this line folded hands would
        // vanish from it while the state keeps them face up.
        view.showAll = c.showAll;
        replay.showUpTo(view, k, c.showAll);
        std::vector<int> shownUp;
        // The map runs in rising seat order, the same order as the expected lists, so the vectors
        // can be compared directly.
        for (const auto& [seat, faceUp] : view.faceUp)
            if (faceUp) shownUp.push_back(seat);
        EXPECT_EQ(shownUp, c.faceUp);
    }
}

TEST(HandReplayTest, AViewShownUpToAStepShowsWhatTheStateSaysAndSteppingOnMatchesShowingAgain) {
    for (const NamedHand& h : namedHands()) {
        SCOPED_TRACE(h.name);
        const HandReplay replay(recordOf(h.make()));
        // This view lives through the whole loop and gets one step at a time, while fresh below is
        // built from nothing for each step. Both must arrive at the same table, or stepping
        // forward and jumping to a step would show different things.
        LastShownView stepped;
        replay.showUpTo(stepped, 0, false);
        for (std::size_t k = 1; k < replay.stepCount(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k) + ": " + replay.describe(k));
            replay.showStep(stepped, k, false);
            LastShownView fresh;
            replay.showUpTo(fresh, k, false);
            const ReplayState state = replay.stateAt(k, false);
            for (const ReplaySeat& s : state.seats) {
                // Asking the map for a seat the view was never told about yields 0, so a forgotten
                // seat fails here unless its stack really is 0.
                EXPECT_EQ(fresh.stacks[s.seat], s.stack) << "seat " << s.seat;
                EXPECT_EQ(stepped.stacks[s.seat], s.stack) << "seat " << s.seat;
            }
            EXPECT_EQ(fresh.board, state.board);
            EXPECT_EQ(stepped.board, state.board);
            // The views are compared with each other and not with state.pots, because this view
            // changes its pots only when a hand starts or pots are collected, not when a win is
            // announced.
            EXPECT_EQ(stepped.pots, fresh.pots);
            EXPECT_EQ(fresh.handsStarted, 1);
            // The whole deal is a single step, so the last card must have been seen from that step
            // on and not before.
            EXPECT_EQ(fresh.lastCardSeen, k >= replay.firstStepOf(ReplayStepKind::DEAL));
        }
    }
}

TEST(HandReplayTest, EachStepSaysWhatHappenedInAFewWords) {
    const HandReplay replay = replayOf("fold_win_uncalled");
    std::vector<std::string> said;
    for (std::size_t k = 0; k < replay.stepCount(); ++k) said.push_back(replay.describe(k));
    // A raise names the total for the round, a call the chips added: Bob has 100 in as the big
    // blind, so meeting 300 reads "calls 200". Amounts from a thousand up carry a comma.
    const std::vector<std::string> expected = {
        "Hand #1000",         "Alice posts the small blind 50", "Bob posts the big blind 100",
        "The deal",           "Hero raises to 300",             "Alice folds",
        "Bob calls 200",      "Flop",                           "Bob checks",
        "Hero bets 450",      "Bob calls 450",                  "Turn",
        "Bob checks",         "Hero checks",                    "River",
        "Bob bets 1,000",     "Hero folds",                     "1,000 returned to Bob",
        "Bob wins 1,550",
    };
    EXPECT_EQ(said, expected);
    const HandReplay split = replayOf("split_odd_chip");
    EXPECT_EQ(split.describe(split.stepCount() - 1), "Bob and Hero split 125");
    const HandReplay sidePots = replayOf("two_side_pots");
    // This hand pays three pots, one step each, so the final step belongs to the second side pot.
    EXPECT_EQ(sidePots.describe(sidePots.stepCount() - 1), "Hero wins 4,000 (side pot 2)");
}

}  // namespace
