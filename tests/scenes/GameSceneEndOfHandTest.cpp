// The end of a hand at a real table: the paced announcements of what the session paid,
// the level-up with its pause (also when another dialog is in the way), refills and the
// free-chips offer. That the chips, the experience and the stored profiles are right at
// once is the session's, tested in tests/table.

#include "Cards.h"
#include "TableFixture.h"
#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLeaveTable.h"
#include "dialogs/DialogLevelUp.h"
#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "stage/text/BitmapLabel.h"

namespace layout = table_layout;

namespace {

// A winner line as the session announces it, paid already.
poker::WinnerShown winner(const poker::Player* player, unsigned long long amount, int handType) {
    poker::WinnerShown w;
    w.seat = player->id;
    w.amount = amount;
    w.stackAfter = player->cash + amount;
    w.handType = handType;
    w.handValue = static_cast<std::uint32_t>(handType) << 24;
    w.cards = enginetest::cards("Ah Ad Kc Qs Js");
    w.human = player->type != poker::COMPUTER;
    return w;
}

// Searching backwards from position 0 can only match at the very start, so this is a prefix test;
// a text shorter than head gives false.
bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

}  // namespace

TEST_F(TableTest, AShowdownIsAnnouncedEveryFiveSecondsOrOnATouch) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    poker::Player* opponent = computers().at(0);
    table->winnersAnnounced({winner(human(), 500, 1), winner(opponent, 300, 0)});
    EXPECT_EQ(table->getWinnerQueue().pending(), 3u);  // two records and the next deal

    run(layout::WINNER_DELAY - 0.2f);
    EXPECT_FALSE(startsWith(table->getBoardMessage()->getString(), "WINNER"));
    run(0.4f);
    const std::string first = table->getSeat(human()->id)->getName();
    EXPECT_EQ(table->getBoardMessage()->getString(), "WINNER: " + first + "\nOne pair\nPOT SIZE: 500");
    EXPECT_EQ(table->getSeat(0)->getState(), poker::PLAYER_WINNER);
    // A touch on the table cuts the next wait short: the high card comes in the next frame.
    tap(kEmptyFelt);
    frame();
    const std::string second = table->getSeat(opponent->id)->getName();
    EXPECT_EQ(table->getBoardMessage()->getString(), "WINNER: " + second + "\nHigh card\nPOT SIZE: 300");
    EXPECT_EQ(table->getWinnerQueue().pending(), 1u);
}

TEST_F(TableTest, AFoldWinIsAnnouncedAfterItsDelayAndTheNextHandFollows) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->foldWinAnnounced(0, 700, human()->cash + 700);
    run(layout::FOLD_WIN_DELAY - 0.2f);
    EXPECT_NE(table->getSeat(0)->getState(), poker::PLAYER_WINNER);
    run(0.4f);
    EXPECT_EQ(table->getSeat(0)->getState(), poker::PLAYER_WINNER);
    run(layout::FOLD_WIN_NEXT_DEAL + 0.2f);
    EXPECT_NE(table->getSeat(0)->getState(), poker::PLAYER_WINNER);  // a new hand
}

// A program killed mid-hand must not find the chips the human bid in its stored profile.
TEST_F(TableTest, AHumanBidLeavesTheStoredProfileAtOnce) {
    Settings::setMaxPlayers(3);
    arriveAndPlayToHumanTurn();
    ASSERT_GT(human()->cash, 0u);
    key(layout::ALL_IN_KEY);
    ASSERT_TRUE(runUntil([this] { return human()->allIn; }, 5.0f));
    EXPECT_EQ(human()->cash, 0u);
    EXPECT_EQ(storedHuman().cash, 0u);
}

// The celebration never hides who won: it opens once the hand's last announcement has had
// its time, pauses the table, and the next hand is dealt when it is closed.
TEST_F(TableTest, ALevelUpOpensAfterTheLastAnnouncementAndTheNextDealWaitsForIt) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    poker::Player* opponent = computers().at(0);
    const long long dealt = table->getSession()->handsDealt();
    // As the session tells it: the level first, then the winners (a side pot and the main).
    table->levelReached(2, 2000);
    poker::WinnerShown side = winner(human(), 300, 1);
    side.pots = {{1, 300}};
    poker::WinnerShown main = winner(opponent, 500, 2);
    main.pots = {{0, 500}};
    table->winnersAnnounced({main, side});
    EXPECT_FALSE(findDialog<poker::DialogLevelUp>());
    EXPECT_FALSE(table->isTablePaused());
    EXPECT_EQ(table->heldLevelUpCount(), 1u);

    run(layout::WINNER_DELAY + 0.2f);
    EXPECT_TRUE(startsWith(table->getBoardMessage()->getString(), "WINNER: " + table->getSeat(0)->getName()));
    EXPECT_FALSE(findDialog<poker::DialogLevelUp>()) << "not over the first announcement";
    run(layout::WINNER_DELAY);
    const std::string last = table->getBoardMessage()->getString();
    EXPECT_TRUE(startsWith(last, "WINNER: " + table->getSeat(opponent->id)->getName()));
    EXPECT_FALSE(findDialog<poker::DialogLevelUp>()) << "not over the last announcement";

    run(layout::WINNER_DELAY);
    auto* dialog = findDialog<poker::DialogLevelUp>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "2");
    EXPECT_EQ(dialog->getBonusLabel()->getString(), "2,000");
    EXPECT_TRUE(table->isTablePaused());
    EXPECT_EQ(table->getSession()->handsDealt(), dealt) << "the next deal waits for the celebration";
    run(layout::WINNER_DELAY);
    EXPECT_EQ(table->getSession()->handsDealt(), dealt);

    tap(kEmptyFelt);
    run(0.5f);
    EXPECT_FALSE(findDialog<poker::DialogLevelUp>());
    EXPECT_FALSE(table->isTablePaused());
    EXPECT_EQ(table->getSession()->handsDealt(), dealt + 1);
}

// Another dialog up when the announcements end: the hand goes on without the celebration,
// which comes when that dialog has gone.
TEST_F(TableTest, ALevelUpWhileAnotherDialogIsUpWaitsForItWithoutPausing) {
    Settings::setMaxPlayers(3);
    closeLevelUps = false;
    holdAtHumanTurn();
    backend.backKey();
    frames(30);
    ASSERT_TRUE(findDialog<poker::DialogLeaveTable>());
    const long long dealt = table->getSession()->handsDealt();
    table->levelReached(2, 2000);
    table->winnersAnnounced({winner(human(), 100, 1)});
    run(2 * layout::WINNER_DELAY + 0.5f);
    EXPECT_FALSE(findDialog<poker::DialogLevelUp>());
    EXPECT_FALSE(table->isTablePaused());
    EXPECT_EQ(table->heldLevelUpCount(), 1u);
    EXPECT_EQ(table->getSession()->handsDealt(), dealt + 1);
    tapButton(findDialog<poker::DialogLeaveTable>()->getNoButton());
    frames(30);
    EXPECT_TRUE(findDialog<poker::DialogLevelUp>());
    EXPECT_TRUE(table->isTablePaused());
    EXPECT_EQ(table->heldLevelUpCount(), 0u);
}

TEST_F(TableTest, AnEmptyStackIsRefilledAtTheDealWithAutomaticRefillOn) {
    Settings::setMaxPlayers(3);
    Settings::setAutoRefill(true);
    poker::PlayerInfo profile = storedHuman();
    profile.cash = 0;
    profile.level = 3;
    // The empty stack must be stored before the table is made, because the table takes the human's
    // chips from the profile.
    poker::PlayersBuilder::getInstance()->save(profile);
    arriveAndPlayToHumanTurn();
    EXPECT_FALSE(findDialog<poker::DialogGetFreeChips>());
    // A blind may already have left the stack, so the bid is added back: level 3 gives a refill of
    // 3,000 in all.
    EXPECT_EQ(human()->cash + table->getGame()->getPlayerBid(human()), 3000u);
    EXPECT_GE(Settings::statsHighestChipsLevel(), 3000u);
}

TEST_F(TableTest, WithoutAutomaticRefillTheFreeChipsOfferRefillsOrIsNotMadeAgainAfterNotNow) {
    // Both answers go through the same steps, each with its own table and a profile set back to 0
    // chips at level 7.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Settings::setMaxPlayers(3);
        Settings::setAutoRefill(false);
        poker::PlayerInfo profile = storedHuman();
        profile.cash = 0;
        profile.level = 7;
        poker::PlayersBuilder::getInstance()->save(profile);
        arrive();
        // The wait ends as soon as the offer appears, and the assertion stops the test before a
        // null dialog could be used below.
        ASSERT_TRUE(runUntil([this] { return findDialog<poker::DialogGetFreeChips>() != nullptr; }, 30.0f));
        auto* offer = findDialog<poker::DialogGetFreeChips>();
        EXPECT_EQ(offer->getMessage()->getString(), "Get free 7,000 chips?");
        // The human already sits out while the question is open, so the answer cannot change the
        // hand in progress.
        EXPECT_TRUE(human()->folded);
        EXPECT_EQ(table->getSeat(0)->getState(), poker::PLAYER_OUT);
        frames(30);
        tapButton(accept ? offer->getYesButton() : offer->getNoButton());
        frames(30);
        // Yes pays the offered 7,000 into both the profile and the live stack; No leaves both at
        // 0.
        EXPECT_EQ(storedHuman().cash, accept ? 7000u : 0u);
        EXPECT_EQ(human()->cash, accept ? 7000u : 0u);
        if (!accept) {
            // The next deal keeps the human out and asks no more during this visit.
            const int dealsBefore = Settings::statsHandsPlayed();
            table->newDeal();
            frames(30);
            EXPECT_FALSE(findDialog<poker::DialogGetFreeChips>());
            // A hand dealt without the human does not count as one played.
            EXPECT_EQ(Settings::statsHandsPlayed(), dealsBefore);
        }
        // Each pass clears its own table away so that the next arrive() starts afresh. The pointer
        // is reset last because both calls before it go through it.
        table->releaseAllPlayersId();
        table->removeFromParent();
        table = nullptr;
    }
}

TEST_F(TableTest, TheSettingsDialogPausesTheTableAndItsChangesReachTheHumansSeatWhenItCloses) {
    Settings::setMaxPlayers(3);
    Settings::setNoTimer(false);
    arriveAndPlayToHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CHECK, poker::BET});
    ASSERT_TRUE(table->getSeat(0)->isTimerRunning());
    tapButton(table->getOptionsButton());
    frames(30);
    zq::ZQBaseDialog* dialog = nullptr;
    for (stage::Node* child : table->getChildren()) {
        if (auto* d = dynamic_cast<zq::ZQBaseDialog*>(child)) dialog = d;
    }
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(table->isTablePaused());
    // What the dialog changed: the name, a reset of the statistics, unlimited time.
    Settings::resetStats();
    poker::PlayerInfo profile = storedHuman();
    profile.name = "Renamed";
    poker::PlayersBuilder::getInstance()->save(profile);
    Settings::setNoTimer(true);
    dialog->dismiss(0);
    frames(30);
    EXPECT_FALSE(table->isTablePaused());
    poker::PlayerGui* seat = table->getSeat(0);
    EXPECT_EQ(seat->getName(), "Renamed");
    EXPECT_EQ(seat->info.level, 1);
    EXPECT_EQ(seat->info.score, 0);
    EXPECT_EQ(seat->info.scoreNextLevel, 15);
    EXPECT_FALSE(seat->isTimerRunning());
    EXPECT_FALSE(seat->timerEnabled);
    // The reset's chips come with the next deal.
    dropPendingMoves();
    table->newDeal();
    EXPECT_EQ(human()->cash + table->getGame()->getPlayerBid(human()), storedHuman().cash);
    EXPECT_EQ(storedHuman().cash, 1000u);
}
