// The way back to chips after the free-chips question was declined: the view is told to
// show it while the human's stack is empty and automatic refill is off, and taking it is
// the question's refill.

#include "SessionFixture.h"

namespace {

class GetChipsTest : public tabletest::SessionTest {
protected:
    // The human at level 3 with `stack`, two opponents, one hand dealt.
    void dealWithHuman(unsigned long long stack) {
        open(tabletest::humanProfile(stack, 3, 50, 90));
        seatHuman();
        seatOpponent(1, 1000);
        seatOpponent(2, 1000);
        ASSERT_TRUE(session->dealNextHand());
    }
};

TEST_F(GetChipsTest, DeclinedAtZeroChipsTheWayShowsAndTakingItRefillsAndHidesIt) {
    dealWithHuman(0);
    ASSERT_EQ(view.freeChipsOffers, std::vector<int>{3});
    EXPECT_FALSE(session->canGetChips()) << "not before the question was answered";
    EXPECT_TRUE(view.getChips.empty());
    EXPECT_FALSE(session->getChips());

    session->declineFreeChips();
    EXPECT_TRUE(session->canGetChips());
    EXPECT_EQ(view.getChips, std::vector<bool>{true});

    ASSERT_TRUE(session->getChips());
    EXPECT_EQ(session->stackOf(0), 3000u);
    EXPECT_EQ(storedHuman().cash, 3000u);
    EXPECT_EQ(view.getChips, (std::vector<bool>{true, false}));
    EXPECT_FALSE(session->canGetChips());
    EXPECT_FALSE(session->getChips()) << "taken once";
    EXPECT_EQ(session->stackOf(0), 3000u);
}

TEST_F(GetChipsTest, ADeclineAtAnotherDealShowsTheWayAgainWithoutAskingTwice) {
    dealWithHuman(0);
    session->declineFreeChips();
    ASSERT_TRUE(session->getChips());
    // The human loses everything again: the next deal sits it out, asks nothing and shows
    // the way at once.
    session->refillSeat(0, 0);
    ASSERT_TRUE(session->dealNextHand());
    EXPECT_EQ(view.freeChipsOffers, std::vector<int>{3});
    EXPECT_EQ(view.getChips, (std::vector<bool>{true, false, true}));
}

TEST_F(GetChipsTest, NeverShownWithAutomaticRefillOn) {
    struct Case {
        const char* name;
        bool refillAtFirst;  // automatic refill on before the deal
    };
    for (const Case& c : std::vector<Case>{{"on from the start", true}, {"switched on after the decline", false}}) {
        SCOPED_TRACE(c.name);
        Settings::setAutoRefill(c.refillAtFirst);
        dealWithHuman(0);
        session->declineFreeChips();
        if (!c.refillAtFirst) {
            ASSERT_EQ(view.getChips, std::vector<bool>{true});
            Settings::setAutoRefill(true);
            session->applySettings(Settings::statsHandsPlayed());
            EXPECT_EQ(view.getChips, (std::vector<bool>{true, false}));
        } else {
            EXPECT_EQ(session->stackOf(0), 3000u) << "refilled at the deal";
            EXPECT_TRUE(view.getChips.empty());
        }
        EXPECT_FALSE(session->canGetChips());
        EXPECT_FALSE(session->getChips());
        session.reset();
        for (int i = 0; i < 3; ++i) scheduler.update(0.0f);
        view = tabletest::RecordingTableView{};
        Settings::setAutoRefill(false);
    }
}

TEST_F(GetChipsTest, AHumanWithChipsIsNeverShownTheWay) {
    dealWithHuman(1000);
    session->declineFreeChips();
    EXPECT_FALSE(session->canGetChips());
    EXPECT_TRUE(view.getChips.empty());
    EXPECT_FALSE(session->getChips());
    EXPECT_EQ(session->stackOf(0), 1000u);
}

}  // namespace
