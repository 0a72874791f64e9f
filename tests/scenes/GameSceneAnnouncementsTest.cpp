// Reading a hand's result at a real table: the pots told last side pot first, a split pot
// once with its shares, the fold win's message with the pot kept on its panel until the
// chips arrive, the turn clock's move said on the board, and the seats that come and go
// noticed without covering a result.

#include <algorithm>

#include "Cards.h"
#include "TableFixture.h"
#include "profile/NumberFormat.h"
#include "scenes/GameSceneLayout.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/PotGui.h"

namespace layout = table_layout;

namespace {

// A winner line as the session announces it, paid already, with the pots it took.
poker::WinnerShown winner(const poker::Player* player, int handType, std::vector<poker::PotTaken> pots) {
    poker::WinnerShown w;
    w.seat = player->id;
    for (const poker::PotTaken& p : pots) w.amount += p.amount;
    w.stackAfter = player->cash + w.amount;
    w.handType = handType;
    w.handValue = static_cast<std::uint32_t>(handType) << 24;
    w.cards = enginetest::cards("Ah Ad Kc Qs Js");
    w.human = player->type != poker::COMPUTER;
    w.pots = std::move(pots);
    return w;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

}  // namespace

class AnnouncementsTest : public TableTest {
protected:
    // Held at the human's turn with two opponents.
    void SetUp() override {
        TableTest::SetUp();
        Settings::setMaxPlayers(3);
        holdAtHumanTurn();
        ASSERT_GE(computers().size(), 2u);
    }
    std::string name(const poker::Player* p) const { return table->getSeat(p->id)->getName(); }
    std::string board() const { return table->getBoardMessage()->getString(); }
    // The board's messages as the pacing shows them, each after its wait.
    std::vector<std::string> announcements(size_t count) {
        std::vector<std::string> said;
        for (size_t i = 0; i < count; ++i) {
            run(layout::WINNER_DELAY);
            said.push_back(board());
        }
        return said;
    }
};

TEST_F(AnnouncementsTest, TwoSidePotsAreToldLastSidePotFirstAndTheMainPotLast) {
    poker::Player* a = computers()[0];
    poker::Player* b = computers()[1];
    table->potsCollected({1200, 900, 800});
    // Listed best hand first, as the session does: the order of the pots is the table's.
    table->winnersAnnounced({winner(a, 3, {{0, 1200}}), winner(b, 2, {{1, 900}}), winner(human(), 1, {{2, 800}})});
    EXPECT_EQ(table->getWinnerQueue().pending(), 4u);  // three pots and the next deal
    const std::vector<std::string> said = announcements(3);
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "WINNER: " + name(human()) + "\nOne pair\nSIDE POT 2: 800");
    EXPECT_EQ(said[1], "WINNER: " + name(b) + "\nTwo pair\nSIDE POT 1: 900");
    EXPECT_EQ(said[2], "WINNER: " + name(a) + "\nThree of a kind\nMAIN POT: 1,200");
}

TEST_F(AnnouncementsTest, ASplitPotIsToldOnceWithEachShare) {
    poker::Player* a = computers()[0];
    table->potsCollected({603});
    table->winnersAnnounced({winner(human(), 4, {{0, 301}}), winner(a, 4, {{0, 302}})});
    EXPECT_EQ(table->getWinnerQueue().pending(), 2u) << "one announcement and the next deal";
    run(layout::WINNER_DELAY + 0.1f);
    EXPECT_EQ(board(), "SPLIT POT: 603\nStraight\n" + name(human()) + " 301\n" + name(a) + " 302");
    EXPECT_EQ(table->getSeat(human()->id)->getState(), poker::PLAYER_WINNER);
    EXPECT_EQ(table->getSeat(a->id)->getState(), poker::PLAYER_WINNER);
    EXPECT_EQ(table->getWinnerQueue().pending(), 1u);
}

TEST_F(AnnouncementsTest, ASplitSidePotIsToldOnceBeforeTheMainPot) {
    poker::Player* a = computers()[0];
    poker::Player* b = computers()[1];
    table->potsCollected({900, 600});
    table->winnersAnnounced({winner(a, 3, {{0, 900}}), winner(human(), 2, {{1, 300}}), winner(b, 2, {{1, 300}})});
    const std::vector<std::string> said = announcements(2);
    EXPECT_EQ(said[0], "SPLIT SIDE POT 1: 600\nTwo pair\n" + name(human()) + " 300\n" + name(b) + " 300");
    EXPECT_EQ(said[1], "WINNER: " + name(a) + "\nThree of a kind\nMAIN POT: 900");
}

// A seat taking the main and a side pot shows its stack growing pot by pot.
TEST_F(AnnouncementsTest, ASeatTakingTwoPotsShowsItsStackGrowWithEach) {
    const std::uint64_t before = human()->cash;
    table->potsCollected({1000, 400});
    table->winnersAnnounced({winner(human(), 1, {{0, 1000}, {1, 400}})});
    run(layout::WINNER_DELAY + 0.1f);
    EXPECT_EQ(table->getSeat(0)->info.cash, before + 400);
    run(layout::WINNER_DELAY);
    EXPECT_EQ(table->getSeat(0)->info.cash, before + 1400);
}

TEST_F(AnnouncementsTest, AFoldWinKeepsThePotOnItsPanelUntilTheChipsArriveAndNamesTheWinner) {
    poker::Player* a = computers()[0];
    table->potsCollected({12500});
    table->foldWinAnnounced(a->id, 12500, a->cash + 12500);
    poker::PotGui* pot = table->getPotGui();
    bool saidWins = false;
    bool emptied = false;
    const int frameCount = static_cast<int>((layout::FOLD_WIN_DELAY + layout::WINNINGS_FLIGHT + 0.2f) / kFrame);
    for (int i = 0; i < frameCount; ++i) {
        frame();
        for (const stage::BitmapLabel* line : pot->getLabels()) {
            EXPECT_FALSE(contains(line->getString(), "Total pot 0")) << "frame " << i;
        }
        if (board() == name(a) + " wins 12,500") saidWins = true;
        if (pot->getLabels().empty()) {
            emptied = true;
            EXPECT_TRUE(saidWins) << "the pot empties only after the winner was named";
        } else {
            EXPECT_FALSE(emptied) << "once empty it stays empty";
            EXPECT_EQ(pot->getTotal(), 12500u) << "frame " << i;
        }
    }
    EXPECT_TRUE(saidWins);
    EXPECT_TRUE(emptied) << "the chips have reached the winner";
}

TEST_F(AnnouncementsTest, TheHumansFoldWinIsSaidToThePlayer) {
    table->potsCollected({150});
    table->foldWinAnnounced(human()->id, 150, human()->cash + 150);
    run(layout::FOLD_WIN_DELAY + 0.2f);
    EXPECT_EQ(board(), "You win 150");
}

// A split among three long names takes a line for each share and is drawn smaller, within
// the board message's box, and still readable.
TEST_F(AnnouncementsTest, AWideSplitMessageIsDrawnSmallerToFit) {
    poker::Player* a = computers()[0];
    poker::Player* b = computers()[1];
    for (const poker::Player* p : {human(), a, b}) table->getSeat(p->id)->setName("WWWWWWWWWW");
    table->potsCollected({300000});  // the round's bets go to the pot before the showdown
    table->winnersAnnounced({winner(human(), 4, {{0, 100000}}), winner(a, 4, {{0, 100000}}), winner(b, 4, {{0, 100000}})});
    run(layout::WINNER_DELAY + 1.0f);  // the message has grown
    const stage::BitmapLabel* message = table->getBoardMessage();
    ASSERT_TRUE(startsWith(message->getString(), "SPLIT POT: 300,000"));
    ASSERT_GT(message->getContentSize().width, layout::BOARD_MESSAGE_WIDTH) << "the case needs a wide message";
    EXPECT_TRUE(contains(message->getString(), " 100,000\nWWWWWWWWWW 100,000")) << "the third share on its own line";
    EXPECT_LE(message->getContentSize().width * message->getScaleX(), layout::BOARD_MESSAGE_WIDTH + 0.5f);
    EXPECT_LE(message->getPositionY(), layout::BOARD_MESSAGE_AT.y) << "it hangs under the board";
    EXPECT_GT(message->getScaleX(), 0.5f);
}

// A hand dealt before the fold win's own deal (as a shortened payout may) ends the result:
// notices and celebrations are not held behind it.
TEST_F(AnnouncementsTest, ANewHandEndsAFoldWinsResultWhateverDealtIt) {
    table->foldWinAnnounced(human()->id, 150, human()->cash + 150);
    run(layout::FOLD_WIN_DELAY + 0.2f);
    ASSERT_TRUE(table->isAnnouncing());
    table->newDeal();
    EXPECT_FALSE(table->isAnnouncing());
}

// A newcomer is noticed at once during play, but not over a result: then at the next deal.
TEST_F(AnnouncementsTest, ANewcomerIsNoticedAtOnceDuringPlayAndAfterAResult) {
    table->getSession()->seatNewcomer();
    frame();
    const poker::PlayerGui* arrived = nullptr;
    for (int s = 1; s < 9; ++s) {
        const poker::PlayerGui* w = table->getSeat(s);
        if (w && w->getState() == poker::PLAYER_OUT && contains(board(), w->getName())) arrived = w;
    }
    ASSERT_NE(arrived, nullptr) << board();
    EXPECT_EQ(board(), arrived->getName() + " sits down");

    table->winnersAnnounced({winner(human(), 1, {{0, 300}})});
    run(layout::WINNER_DELAY + 0.1f);
    const std::string result = board();
    ASSERT_TRUE(contains(result, "WINNER"));
    table->getSession()->seatNewcomer();
    frame();
    EXPECT_EQ(board(), result) << "the result keeps the board";
    EXPECT_EQ(table->pendingNoticeCount(), 1u);
    run(layout::WINNER_DELAY);  // the next deal
    frame();
    EXPECT_TRUE(contains(board(), " sits down")) << board();
    EXPECT_EQ(table->pendingNoticeCount(), 0u);
}

TEST_F(AnnouncementsTest, AnOpponentWithoutChipsLeavingIsNoticedAfterTheFoldWin) {
    poker::Player* a = computers()[0];
    const std::string leaving = name(a);
    const int seat = a->id;
    a->cash = 0;  // an empty stack always leaves at the next deal
    table->foldWinAnnounced(human()->id, 150, human()->cash + 150);
    run(layout::FOLD_WIN_DELAY + layout::FOLD_WIN_NEXT_DEAL + 0.1f);
    frame();
    EXPECT_TRUE(contains(board(), leaving + " leaves the table")) << board();
    EXPECT_TRUE(table->getSeat(seat) == nullptr || table->getSeat(seat)->getName() != leaving);
}

// A table that must wait for players says who has just come or gone with it.
TEST_F(AnnouncementsTest, WaitingForPlayersComesWithTheNoticesOfThatMoment) {
    table->getSession()->seatNewcomer();
    ASSERT_EQ(table->pendingNoticeCount(), 1u);
    table->tableMessage(poker::TableMessage::WAITING_FOR_PLAYERS);
    const std::string said = board();
    EXPECT_TRUE(contains(said, " sits down\nWaiting for players")) << said;
    EXPECT_EQ(table->pendingNoticeCount(), 0u);
    frame();
    EXPECT_EQ(board(), said) << "the notice is not told twice";
}

// The clock's move for the human is said on the board, as a check where one was offered.
TEST_F(TableTest, WhenTheClockActsForTheHumanTheBoardSaysWhat) {
    Settings::setMaxPlayers(3);
    for (int turn = 0; turn < 2; ++turn) {
        if (turn == 0) {
            arriveAndPlayToHumanTurn();
        } else {
            ASSERT_TRUE(runUntil([this] { return table->isHumanTurn(); }, 120.0f));
        }
        const std::vector<poker::Action>& offered = table->getSession()->humanTurn()->actions;
        const bool mayCheck = std::find(offered.begin(), offered.end(), poker::CHECK) != offered.end();
        table->onTimerDone();
        ASSERT_TRUE(runUntil([this] { return !table->isHumanTurn(); }, 2.0f));
        frame();
        EXPECT_EQ(table->getBoardMessage()->getString(), mayCheck ? "Time's up: you check" : "Time's up: you fold");
    }
}

namespace {

// Computer seats that check when they may and call otherwise, so every hand reaches the
// showdown.
class CallingStation : public poker::TurnPolicy {
public:
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        poker::GameInterface& game = *seat.game;
        const unsigned long long max = game.getMaxBid();
        const unsigned long long mine = game.getPlayerBid(&seat);
        if (mine == max) {
            action = poker::CHECK;
            amount = mine;
        } else if (max - mine >= seat.cash) {
            action = poker::ALL_IN;
            amount = mine + seat.cash;
        } else {
            action = poker::CALL;
            amount = max;
        }
    }
};

}  // namespace

// A whole hand: the human one point short of the next level checks and calls to the
// showdown; the celebration opens only once every announcement of that hand has been made.
TEST_F(TableTest, ALevelReachedAtAShowdownOpensOnlyAfterTheHandsLastAnnouncement) {
    Settings::setMaxPlayers(3);
    closeLevelUps = false;
    poker::PlayerInfo profile = storedHuman();
    profile.score = profile.scoreNextLevel - 1;
    poker::PlayersBuilder::getInstance()->save(profile);
    arrive();
    CallingStation station;
    int announced = 0;  // results of the hands the human played
    std::string lastResult;
    bool humanPlayed = false;
    bool opened = false;
    for (int frameNo = 0; frameNo < static_cast<int>(120.0f / kFrame) && !opened; ++frameNo) {
        for (poker::Player* p : table->getGame()->players) {
            if (p->type == poker::COMPUTER) p->policy = &station;
        }
        if (table->isHumanTurn()) {
            backend.key(layout::CHECK_OR_CALL_KEY);
            humanPlayed = true;
        }
        frame();
        const std::string board = table->getBoardMessage()->getString();
        const bool result = board.rfind("WINNER", 0) == 0 || board.rfind("SPLIT", 0) == 0;
        if (result && board != lastResult && humanPlayed) ++announced;
        if (result) lastResult = board;
        if (findDialog<poker::DialogLevelUp>()) {
            opened = true;
            EXPECT_GE(announced, 1) << "a result was told before the celebration";
            EXPECT_FALSE(table->getWinnerQueue().isWaiting()) << "no announcement of the hand is left";
            EXPECT_TRUE(table->isTablePaused());
        }
    }
    ASSERT_TRUE(opened) << "the level was never celebrated";
    EXPECT_EQ(storedHuman().level, profile.level + 1);
}
