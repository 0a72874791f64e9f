// The table's ways out of waiting: "Skip to next hand" after the human's fold (the button
// and the key S), "Get chips" after the free chips were declined, and all hands turned
// face up at a showdown when the setting asks for it.

#include "TableFixture.h"
#include "dialogs/DialogGetFreeChips.h"
#include "engine/TurnPolicy.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/TableShortcutsLayout.h"
#include "widgets/Card.h"

namespace layout = table_layout;
namespace shortcuts = table_shortcuts;

namespace {

// Checks when it may, else calls: keeps a hand going to its showdown.
class CallingPolicy : public poker::TurnPolicy {
public:
    // The seat's own bid this round is compared with the highest one on the table. With 40 as the
    // highest and 20 already bid, the seat calls with amount 40, the total and not the missing 20;
    // once it has 40 it checks with 0. It neither folds nor raises, so the seats using it stay in
    // to the showdown. seat.game must be set.
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        const unsigned long long most = seat.game->getMaxBid();
        if (seat.game->getPlayerBid(&seat) >= most) {
            action = poker::CHECK;
            amount = 0;
        } else {
            action = poker::CALL;
            amount = most;
        }
    }
};

class ShortcutsTest : public TableTest {
protected:
    // Reaches only the computers seated at the moment of the call, so it has to be repeated for
    // each new table, after the seats are filled.
    void everyComputerCalls() {
        for (poker::Player* p : computers()) p->policy = &calling;
    }
    // These three read through table, so they need a built one, and a reference kept from them is
    // stale once a pass drops its table.
    const poker::SkipHandButton& skip() const { return table->getSkipHand(); }
    const poker::GetChipsButton& getChips() const { return table->getGetChips(); }
    poker::TableSession& session() const { return *table->getSession(); }

    // Seats hold a bare pointer to this object. It keeps no state, so one instance serves all of
    // them.
    CallingPolicy calling;
};

TEST_F(ShortcutsTest, SkipComesAfterTheHumansFoldPlaysTheHandOutAndGoesAtTheNextDeal) {
    enum class Press { KEY, TAP, NONE };
    struct Case {
        const char* name;
        Press press;
        float nextDealWithin;  // seconds of frames from the fold to the next deal
    };
    // Skipped: the hand's moves and its announcements at their short pace (the first at
    // once, one per second after). Not skipped: at least the winner delay twice.
    const std::vector<Case> cases = {
        {"the key S", Press::KEY, 4 * shortcuts::SKIPPED_ANNOUNCEMENT + 0.5f},
        {"a tap on the button", Press::TAP, 4 * shortcuts::SKIPPED_ANNOUNCEMENT + 0.5f},
        {"not used", Press::NONE, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setMaxPlayers(4);
        arriveAndPlayToHumanTurn();
        // Set before the human folds: with their usual policies the opponents could fold too, and
        // the hand would be over before the skip is tried.
        everyComputerCalls();
        EXPECT_FALSE(skip().isShown()) << "not while the human is in the hand";
        EXPECT_FALSE(skip().button()->isVisible());
        key(shortcuts::SKIP_KEY);
        EXPECT_TRUE(table->isHumanTurn()) << "S does nothing before the fold";
        EXPECT_FALSE(session().isSkipping());

        key(layout::FOLD_KEY);
        frame();
        ASSERT_TRUE(session().isHandInProgress()) << "the callers keep the hand going";
        EXPECT_TRUE(skip().isShown());
        EXPECT_TRUE(skip().button()->isVisible());
        // Read before the press, so that even a deal coming right after it counts as the next one.
        const long long hand = session().handsDealt();
        switch (c.press) {
            case Press::KEY: key(shortcuts::SKIP_KEY); break;
            case Press::TAP: tapButton(skip().button()); break;
            case Press::NONE: break;
        }
        const bool skipped = c.press != Press::NONE;
        EXPECT_EQ(session().isSkipping(), skipped);
        EXPECT_EQ(skip().isShown(), !skipped) << "a used button goes at once";
        EXPECT_EQ(table->getAnnouncements().isHurried(), skipped);

        const auto dealt = [&] { return session().handsDealt() > hand; };
        // The time limit becomes a number of frames, and the loop stops at the first frame with a
        // new deal. framesTaken * kFrame is therefore the table time the deal took, which the
        // check for the unskipped case relies on.
        const int framesAllowed = static_cast<int>(c.nextDealWithin / kFrame);
        int framesTaken = 0;
        for (; framesTaken < framesAllowed && !dealt(); ++framesTaken) frame();
        ASSERT_TRUE(dealt()) << "no next deal";
        if (!skipped) {
            EXPECT_GT(framesTaken * kFrame, 2 * layout::WINNER_DELAY);
        }
        // The next hand: no button, no hurry.
        EXPECT_FALSE(skip().isShown());
        EXPECT_FALSE(skip().button()->isVisible());
        EXPECT_FALSE(session().isSkipping());
        EXPECT_FALSE(table->getAnnouncements().isHurried());
        EXPECT_FALSE(table->getWinnerQueue().isHurried());

        // The order matters: the ids are released while the table still exists, then it leaves the
        // scene, and the test's own pointer goes last. The next pass then seats its players from a
        // full roster.
        table->releaseAllPlayersId();
        table->removeFromParent();
        table = nullptr;
        frames(3);
    }
}

// The win is announced by hand on a held table, so the key can be placed exactly: before the
// announcement, or in the middle of its wait.
TEST_F(ShortcutsTest, ASkippedFoldWinIsPaidAtOnceAndTheNextDealFollowsSoon) {
    struct Case {
        const char* name;
        bool skipBeforeTheWin;  // else during the fold win's wait
    };
    for (const Case& c : std::vector<Case>{{"skipped before the win", true}, {"skipped during its wait", false}}) {
        SCOPED_TRACE(c.name);
        Settings::setMaxPlayers(4);
        holdAtHumanTurn();
        key(layout::FOLD_KEY);  // queued: the game is held, the hand still in progress
        frame();
        ASSERT_TRUE(skip().isShown());
        poker::Player* winner = computers().at(0);
        const int seat = winner->id;
        const long long hand = session().handsDealt();
        if (c.skipBeforeTheWin) key(shortcuts::SKIP_KEY);
        // The last argument is the stack after the payment, not the gain: a winner holding 1,000
        // is announced with 300 and 1,300.
        table->foldWinAnnounced(seat, 300, winner->cash + 300);
        if (!c.skipBeforeTheWin) {
            // Half the delay lands inside the wait, so the key has to shorten a wait that is
            // already running.
            run(layout::FOLD_WIN_DELAY / 2);
            EXPECT_NE(table->getSeat(seat)->getState(), poker::PLAYER_WINNER) << "still waiting";
            key(shortcuts::SKIP_KEY);
        }
        frame();
        EXPECT_EQ(table->getSeat(seat)->getState(), poker::PLAYER_WINNER) << "paid at once";
        // The hold ends only after the winner's state has been read; until here the human's queued
        // fold has not been played.
        table->getGame()->resume();
        // Room for one short delay and 0.2 s of slack, so a deal still waiting at the normal pace
        // fails the check.
        const int framesAllowed = static_cast<int>((shortcuts::SKIPPED_ANNOUNCEMENT + 0.2f) / kFrame);
        int framesTaken = 0;
        for (; framesTaken < framesAllowed && session().handsDealt() == hand; ++framesTaken) frame();
        EXPECT_GT(session().handsDealt(), hand) << "the next deal within the short delay";
        // The next hand's announcements come at their normal pace.
        EXPECT_FALSE(table->getAnnouncements().isHurried());
        EXPECT_FALSE(table->getWinnerQueue().isHurried());
        table->releaseAllPlayersId();
        table->removeFromParent();
        table = nullptr;
        frames(3);
    }
}

TEST_F(ShortcutsTest, GetChipsStaysAfterNotNowUntilPressedAndRefills) {
    Settings::setMaxPlayers(3);
    Settings::setAutoRefill(false);
    poker::PlayerInfo profile = storedHuman();
    profile.cash = 0;
    profile.level = 4;
    // The empty stack must be stored before arrive(), since the table seats the human from the
    // stored profile.
    poker::PlayersBuilder::getInstance()->save(profile);
    arrive();
    ASSERT_TRUE(runUntil([this] { return findDialog<poker::DialogGetFreeChips>() != nullptr; }, 30.0f));
    EXPECT_FALSE(getChips().isShown()) << "not while the question is up";
    frames(30);
    tapButton(findDialog<poker::DialogGetFreeChips>()->getNoButton());
    frames(30);
    ASSERT_FALSE(findDialog<poker::DialogGetFreeChips>());
    EXPECT_EQ(storedHuman().cash, 0u);
    EXPECT_TRUE(getChips().isShown());
    EXPECT_TRUE(getChips().button()->isVisible());
    // It stays through the hands the human sits out.
    const long long hand = session().handsDealt();
    ASSERT_TRUE(runUntil([&] { return session().handsDealt() > hand; }, 60.0f));
    EXPECT_TRUE(getChips().isShown());
    EXPECT_FALSE(findDialog<poker::DialogGetFreeChips>()) << "the question is not asked again";

    tapButton(getChips().button());
    frames(2);
    // The refill is 1,000 chips per level, so level 4 gives 4,000. The human sits this hand out,
    // so no blind has been taken from it and the seat and the store agree exactly.
    EXPECT_EQ(storedHuman().cash, 4000u);
    EXPECT_EQ(human()->cash, 4000u);
    EXPECT_FALSE(getChips().isShown());
    EXPECT_FALSE(getChips().button()->isVisible());
}

TEST_F(ShortcutsTest, GetChipsNeverShowsWithAutomaticRefillOn) {
    Settings::setMaxPlayers(3);
    Settings::setAutoRefill(true);
    poker::PlayerInfo profile = storedHuman();
    profile.cash = 0;
    poker::PlayersBuilder::getInstance()->save(profile);
    arrive();
    bool everShown = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // Noted on every poll, because a button that showed briefly and went again would
            // escape a single check at the end.
            everShown = everShown || getChips().isShown();
            return table->isHumanTurn();
        },
        60.0f));
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(findDialog<poker::DialogGetFreeChips>());
    // A blind may already have left the stack, so the round's bid is added back before comparing.
    EXPECT_GT(human()->cash + table->getGame()->getPlayerBid(human()), 0u);
}

TEST_F(ShortcutsTest, AllHandsAtTheShowdownTurnFaceUpAfterTheWinnerOnlyWhenAsked) {
    for (bool showAll : {false, true}) {
        SCOPED_TRACE(showAll ? "show all hands" : "the winners' only");
        Settings::setMaxPlayers(4);
        Settings::setShowAllHands(showAll);
        holdAtHumanTurn();
        // The human wins with two pair; the opponents in the hand hold weaker kinds.
        std::vector<poker::Player*> inHand;
        // Folded seats and seats without two cards are left out. The list must not be empty, or
        // the card checks below would pass without looking at a card.
        for (poker::Player* p : computers()) {
            if (!p->folded && table->getHoleCards(p->id).size() == 2) inHand.push_back(p);
        }
        ASSERT_FALSE(inHand.empty());
        // The ranks are told before the winners, the human's 2 above the opponents' 1, so the
        // hands shown agree with the result announced.
        table->handRankShown(human()->id, 2);
        for (poker::Player* p : inHand) table->handRankShown(p->id, 1);
        poker::WinnerShown w;
        w.seat = human()->id;
        w.human = true;
        w.amount = 500;
        w.stackAfter = human()->cash + 500;
        w.handType = 2;
        // The hand type sits above the low 24 bits, which stay zero here; it has to match
        // handType.
        w.handValue = 2u << 24;
        table->winnersAnnounced({w});
        for (poker::Player* p : inHand) {
            for (const poker::Card* card : table->getHoleCards(p->id)) EXPECT_TRUE(card->isFaceDown());
        }
        // One second past the delay leaves the cards time to turn after the announcement, while
        // the winner's message is still on the board.
        run(layout::WINNER_DELAY + 1.0f);
        ASSERT_EQ(table->getBoardMessage()->getString().rfind("WINNER", 0), 0u) << "the winner is announced";
        for (poker::Player* p : inHand) {
            for (const poker::Card* card : table->getHoleCards(p->id)) {
                // With the setting off the opponents' cards must still be face down; with it on,
                // both cards of each listed seat must be up.
                EXPECT_EQ(card->isFaceDown(), !showAll) << "seat " << p->id;
            }
        }
        table->releaseAllPlayersId();
        table->removeFromParent();
        table = nullptr;
        frames(3);
    }
}

}  // namespace
