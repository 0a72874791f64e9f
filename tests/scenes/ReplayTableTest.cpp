// A kept hand replayed on its own table: the widgets show each step as the replay's state
// says, the keys and buttons step, play and leave, and leaving goes back to the hands
// dialog with the live table under it untouched.

#include <map>

#include "../table/HandCases.h"
#include "TableFixture.h"
#include "dialogs/DialogHands.h"
#include "profile/NumberFormat.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/MenuScene.h"
#include "scenes/ReplayLayout.h"
#include "scenes/ReplayTable.h"
#include "stage/scene/Layer.h"
#include "stage/text/BitmapLabel.h"
#include "table/HandHistory.h"
#include "table/HandRecordBuilder.h"
#include "widgets/BidUi.h"
#include "widgets/CashSprite.h"
#include "widgets/Card.h"
#include "widgets/PotGui.h"

namespace {

namespace rlayout = replay_layout;

// Plays the script through a recorder whose callback copies each delivered hand into a list, and
// returns the first. The inner block ends the recorder before the list is read, so a record handed
// over as late as its destruction would count too. A script that delivers no record makes at(0)
// throw.
poker::HandRecord recordOf(const historytest::HandScript& script) {
    std::vector<poker::HandRecord> out;
    {
        poker::HandRecordBuilder recorder([&](const poker::HandRecord& r) { out.push_back(r); });
        script.play(recorder);
    }
    return out.at(0);
}

// Looks at direct children only and returns the first of type D, or null. The tests use it both to
// find an opened dialog and to prove that one has closed. The parent matters: a replay opened over
// the hands dialog is a child of that dialog, so it has to be looked up there and not on the menu.
template <class D>
D* dialogOn(stage::Node* parent) {
    for (stage::Node* child : parent->getChildren()) {
        if (auto* d = dynamic_cast<D*>(child)) return d;
    }
    return nullptr;
}

std::string cashShown(const poker::PlayerGui* seat) { return seat->getCashFrame()->getLabel()->getString(); }

// The widgets of the replay table against the replay's state at its current step.
void expectShows(const poker::ReplayTable& table) {
    // The expected state is worked out afresh from the step number and the show-all flag, so it
    // doesn't depend on whether the table came to this step forwards or backwards.
    const poker::ReplayState state = table.replay().stateAt(table.currentStep(), table.showsAll());
    SCOPED_TRACE("step " + std::to_string(table.currentStep()) + ": " + table.replay().describe(table.currentStep()));
    for (const poker::ReplaySeat& s : state.seats) {
        const poker::PlayerGui* widget = table.getSeat(s.seat);
        // A failed ASSERT returns from this helper only, and the calling test runs on. The helper
        // has to return void for ASSERT to compile.
        ASSERT_NE(widget, nullptr) << "seat " << s.seat;
        EXPECT_EQ(cashShown(widget), poker::formatBigNumber(s.stack)) << "seat " << s.seat;
        const std::vector<poker::Card*>& cards = table.getHoleCards(s.seat);
        // A folded hand stays on the felt only while every card is shown.
        const bool holding = s.cards[0] >= 0 && (!s.folded || table.showsAll()) &&
                             table.currentStep() >= table.replay().firstStepOf(poker::ReplayStepKind::DEAL);
        // A seat whose first card is negative is expected to hold nothing, as is each seat before
        // the deal step. After a fold the count drops from 2 to 0, unless show-all keeps the cards
        // there.
        EXPECT_EQ(cards.size(), holding ? 2u : 0u) << "seat " << s.seat;
        for (const poker::Card* card : cards) EXPECT_EQ(card->isFaceDown(), !s.faceUp) << "seat " << s.seat;
    }
    // Once the deal lies behind, the human's two cards lie fanned at their places.
    const std::vector<poker::Card*>& human = table.getHoleCards(0);
    // Places are checked strictly after the deal step, not on it. The size test guards the
    // indexing below, since a human who has folded may have no cards left.
    if (table.currentStep() > table.replay().firstStepOf(poker::ReplayStepKind::DEAL) && human.size() == 2) {
        const table_layout::SeatPoints& at = table_layout::SEAT_POSITIONS[0];
        // The fan moves the first card's x by minus FAN_SHIFT.x and the second's by plus the same
        // amount. The half-unit tolerance leaves room for where a float movement ends.
        EXPECT_NEAR(human[0]->getPositionX(), at.firstCard.x - table_layout::FAN_SHIFT.x, 0.5f);
        EXPECT_NEAR(human[1]->getPositionX(), at.secondCard.x + table_layout::FAN_SHIFT.x, 0.5f);
        EXPECT_NEAR(human[0]->getRotation(), table_layout::FAN_FIRST_TURN, 0.5f);
        EXPECT_NEAR(human[1]->getRotation(), table_layout::FAN_SECOND_TURN, 0.5f);
    }
    std::vector<int> board;
    for (const poker::Card* card : table.getBoardCards()) board.push_back(card->getCard());
    // Vectors compare element by element, so the board cards must also lie in the order they were
    // dealt.
    EXPECT_EQ(board, state.board);
    std::uint64_t inPots = 0;
    for (std::uint64_t p : state.pots) inPots += p;
    // The panel's total has to equal the main and side pots added up, so a pot lost or counted
    // twice shows here.
    EXPECT_EQ(table.getPotGui()->getTotal(), inPots);
    std::map<int, std::uint64_t> bets;
    for (const poker::BidUi* label : table.getRoundBids()) bets[label->getSeat()] = label->getAmount();
    for (const poker::ReplaySeat& s : state.seats) {
        if (s.bet > 0) {
            // Reading a seat without a label through operator[] gives 0, so a missing label fails
            // this check instead of crashing.
            EXPECT_EQ(bets[s.seat] > 0, true) << "seat " << s.seat << " has a bet label";
        }
    }
}

class ReplayTableTest : public GameAssetsTest {
protected:
    // The screen is cleared before the base fixture is torn down, so the nodes go while what that
    // fixture set up is still there.
    void TearDown() override {
        clearScreen();
        GameAssetsTest::TearDown();
    }
    // Opens the script's hand on a new layer and returns the replay found on it, or null, which
    // callers assert against before use.
    poker::ReplayTable* openReplay(const historytest::HandScript& script) {
        layer = stage::Layer::create();
        scene->addChild(layer);
        poker::HandRecord record = recordOf(script);
        // The record comes straight from the recorder and not from the kept hands, so it gets a
        // number by hand.
        record.number = 41;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed
        // opening then shows up as the null returned below.
        EXPECT_TRUE(poker::ReplayTable::open(layer, record));
        frames(30);
        return dialogOn<poker::ReplayTable>(layer);
    }
    // The layer of the latest opening. The scene holds it, so after removeAllChildren this pointer
    // must not be used until openReplay sets it again.
    stage::Layer* layer = nullptr;
};

// Walks each named hand from its first step to its last and back again, once with opponents' cards
// hidden and once with show-all, comparing widgets and state at every stop.
TEST_F(ReplayTableTest, SteppingOnAndBackShowsEachStepsStacksCardsBoardAndPots) {
    for (const historytest::NamedHand& hand : historytest::namedHands()) {
        for (bool showAll : {false, true}) {
            SCOPED_TRACE(hand.name + (showAll ? " showing all" : ""));
            poker::ReplayTable* table = openReplay(hand.make());
            ASSERT_NE(table, nullptr);
            table->setShowAll(showAll);
            EXPECT_EQ(table->currentStep(), 0u);
            expectShows(*table);
            // stepForward returns false once there is no further step, so the body has already
            // checked the last step when the loop ends.
            while (table->stepForward()) {
                frames(40);  // the step's flights land
                expectShows(*table);
            }
            // Steps count from 0, so the last of 12 is step 11. Adding 1 on the left avoids
            // subtracting from an unsigned count.
            EXPECT_EQ(table->currentStep() + 1, table->stepCount());
            // A finished hand leaves no bet on the felt, a returned one included.
            if (table->replay().record().finished) {
                EXPECT_TRUE(table->getRoundBids().empty());
            }
            // The end of the hand: the record's end stacks on the seats.
            for (const poker::SeatRecord& s : table->replay().record().seats)
                EXPECT_EQ(cashShown(table->getSeat(s.seat)), poker::formatBigNumber(s.endStack)) << "seat " << s.seat;
            // Stepping back has to undo stacks, cards, board and pots, which a table that only
            // ever added to its widgets would fail.
            while (table->stepBack()) {
                frames(40);
                expectShows(*table);
            }
            EXPECT_EQ(table->currentStep(), 0u);
            // Drops this replay's layer so that the next round's replay is alone on the scene.
            scene->removeAllChildren();
            frame();
        }
    }
}

// The pictures are changed in the record after recording, so this test opens the replay itself
// instead of through openReplay, which takes a script.
TEST_F(ReplayTableTest, SeatsWearThePicturesTheRecordKept) {
    historytest::HandScript script = historytest::twoSidePots();
    layer = stage::Layer::create();
    scene->addChild(layer);
    poker::HandRecord record = recordOf(script);
    // One picture per seat, by index: the script used here must not seat more than four players.
    const int pictures[] = {3, 5, 9, 14};
    for (std::size_t i = 0; i < record.seats.size(); ++i) record.seats[i].avatar = pictures[i];
    ASSERT_TRUE(poker::ReplayTable::open(layer, record));
    frames(30);
    poker::ReplayTable* table = dialogOn<poker::ReplayTable>(layer);
    ASSERT_NE(table, nullptr);
    // Checks steps 0, 1 and 2, since each round looks before it steps; the pictures must outlast
    // the redraw of a step.
    for (int step = 0; step < 3; ++step) {
        for (std::size_t i = 0; i < record.seats.size(); ++i)
            EXPECT_EQ(table->getSeat(record.seats[i].seat)->info.avatar, pictures[i]) << "seat " << i;
        table->stepForward();
    }
}

TEST_F(ReplayTableTest, KeysStepAndPlayAndTheBackKeyLeaves) {
    poker::ReplayTable* table = openReplay(historytest::foldWinUncalled());
    ASSERT_NE(table, nullptr);
    backend.key(stage::Key::Right);
    backend.key(stage::Key::Right);
    frame();
    EXPECT_EQ(table->currentStep(), 2u);
    // The line shown to the player counts from 1, so step index 2 reads as step 3.
    EXPECT_NE(table->getStepLine()->getString().find("step 3 of"), std::string::npos) << table->getStepLine()->getString();
    backend.key(stage::Key::Left);
    frame();
    EXPECT_EQ(table->currentStep(), 1u);
    // Space plays at the game's speed (normal: a step every 1.2 s, the deal of six cards
    // the 1.4 s it takes) and pauses: the big blind at 1.2 s, the deal at 2.4 s, the first
    // move at 3.8 s, the next not before 5.0 s.
    Settings::setGameSpeed(GAME_SPEED_NORMAL);
    backend.key(stage::Key::Space);
    frame();
    EXPECT_TRUE(table->isPlaying());
    // Play starts from step 1, so the moves at 1.2, 2.4 and 3.8 s lead to step 4. Stopping at 4.4
    // s leaves 0.6 s on either side, so a frame more or less doesn't matter.
    run(4.4f);
    EXPECT_EQ(table->currentStep(), 4u);
    backend.key(stage::Key::Space);
    frame();
    EXPECT_FALSE(table->isPlaying());
    // Longer than two steps at the normal pace, so a pause that failed to hold would move the step
    // on.
    run(3.0f);
    EXPECT_EQ(table->currentStep(), 4u);
    // Played to the end, it stops there.
    Settings::setGameSpeed(GAME_SPEED_FAST);
    table->setPlaying(true);
    run(30.0f);
    EXPECT_FALSE(table->isPlaying());
    EXPECT_EQ(table->currentStep() + 1, table->stepCount());
    // Only lines logged from here on are searched, so an earlier message cannot pass for this one.
    const std::size_t linesBefore = logLines.size();
    backend.backKey();
    frames(30);
    EXPECT_EQ(dialogOn<poker::ReplayTable>(layer), nullptr);
    bool said = false;
    for (std::size_t i = linesBefore; i < logLines.size(); ++i) said = said || logLines[i].find("replay: left at step") != std::string::npos;
    EXPECT_TRUE(said) << "leaving by the back key is logged as leaving";
}

TEST_F(ReplayTableTest, PlayKeepsThePaceOfTheSpeedShownAndTheSpeedKeyChangesIt) {
    // The times end between two steps: 4.5 s holds 2.25 slow steps, 3.75 normal ones and 7.5 fast
    // ones, which gives 2, 3 and 7 whole steps.
    const struct {
        GameSpeed stored;
        const char* caption;
        float seconds;       // played for, from the first move on
        std::size_t steps;   // steps made meanwhile
    } cases[] = {
        {GAME_SPEED_SLOW, "Slow", 4.5f, 2},     // a step every 2 s
        {GAME_SPEED_NORMAL, "Normal", 4.5f, 3},  // every 1.2 s
        {GAME_SPEED_FAST, "Fast", 4.5f, 7},     // every 0.6 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Settings::setGameSpeed(c.stored);
        poker::ReplayTable* table = openReplay(historytest::twoSidePots());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getSpeedButton()->getTitleForState(stage::ControlState::Normal), c.caption)
            << "the replay starts at the game's speed";
        // Starts one step past the deal, because the deal takes longer than an ordinary step and
        // would upset the count.
        const std::size_t from = table->replay().firstStepOf(poker::ReplayStepKind::DEAL) + 1;
        while (table->currentStep() < from) table->stepForward();
        table->setPlaying(true);
        run(c.seconds);
        EXPECT_EQ(table->currentStep(), from + c.steps);
        scene->removeAllChildren();
        frame();
    }
    // S goes slow, normal, fast and round again, and leaves the stored speed alone.
    Settings::setGameSpeed(GAME_SPEED_SLOW);
    poker::ReplayTable* table = openReplay(historytest::twoSidePots());
    ASSERT_NE(table, nullptr);
    // The replay opens at the stored slow speed, so the first press gives Normal and the third
    // comes back to Slow.
    for (const char* caption : {"Normal", "Fast", "Slow"}) {
        backend.key(rlayout::SPEED_KEY);
        frame();
        EXPECT_EQ(table->getSpeedButton()->getTitleForState(stage::ControlState::Normal), caption);
    }
    EXPECT_EQ(Settings::getGameSpeed(), GAME_SPEED_SLOW);
}

TEST_F(ReplayTableTest, TheButtonsStepPlayShowAllAndLeave) {
    poker::ReplayTable* table = openReplay(historytest::twoSidePots());
    ASSERT_NE(table, nullptr);
    // Taps the middle of the button, turned from its own coordinates into world ones, then runs
    // frames so that the press has taken effect before the next check.
    auto press = [&](stage::ControlButton* button) {
        const stage::Size size = button->getContentSize();
        backend.tap(button->convertToWorldSpace(stage::Vec2(size.width * 0.5f, size.height * 0.5f)));
        frames(30);
    };
    const std::size_t deal = table->replay().firstStepOf(poker::ReplayStepKind::DEAL);
    // The replay opens at step 0, so as many presses as the deal's index land exactly on the deal.
    for (std::size_t i = 0; i < deal; ++i) press(table->getForwardStepButton());
    EXPECT_EQ(table->currentStep(), deal);
    expectShows(*table);
    EXPECT_TRUE(table->getHoleCards(1)[0]->isFaceDown()) << "an opponent's cards lie face down";
    press(table->getShowAllButton());
    EXPECT_TRUE(table->showsAll());
    expectShows(*table);
    EXPECT_FALSE(table->getHoleCards(1)[0]->isFaceDown()) << "the switch shows them";
    press(table->getShowAllButton());
    EXPECT_TRUE(table->getHoleCards(1)[0]->isFaceDown());
    press(table->getBackStepButton());
    EXPECT_EQ(table->currentStep(), deal - 1);
    press(table->getPlayButton());
    EXPECT_TRUE(table->isPlaying());
    press(table->getPlayButton());
    EXPECT_FALSE(table->isPlaying());
    // Comparing with the speed before the press works whichever speed the replay started at.
    const GameSpeed before = table->speed();
    press(table->getSpeedButton());
    EXPECT_NE(table->speed(), before);
    press(table->getLeaveButton());
    frames(30);
    EXPECT_EQ(dialogOn<poker::ReplayTable>(layer), nullptr);
}

// From the table: the hands dialog over the paused live hand, a kept hand replayed over the
// dialog, and back: the dialog again, then the live hand as it was, going on.
TEST_F(TableTest, AReplayFromTheTableLeavesTheLiveHandAsItWas) {
    // Stored before the table is set up, so the dialog has a finished hand to list while the live
    // one is still being played.
    poker::HandHistory(poker::GameStore::hands()).store(recordOf(historytest::twoSidePots()));
    Settings::setMaxPlayers(3);
    arriveAndPlayToHumanTurn();
    // Both the text on the seats and the session's own stacks are kept: the first catches a replay
    // that writes on the live widgets, the second one that changes the game.
    std::map<int, std::string> cashBefore;
    std::map<int, std::uint64_t> stacksBefore;
    for (int seat = 0; seat < 9; ++seat) {
        if (!table->getSeat(seat)) continue;
        cashBefore[seat] = cashShown(table->getSeat(seat));
        stacksBefore[seat] = table->getSession()->stackOf(seat);
    }
    const std::size_t boardBefore = table->getBoardCards().size();

    tapButton(table->getHandsButton());
    frames(30);
    poker::DialogHands* hands = findDialog<poker::DialogHands>();
    ASSERT_NE(hands, nullptr);
    ASSERT_FALSE(hands->page().hands.empty());
    key(stage::Key::Enter);
    frames(30);
    poker::ReplayTable* replay = dialogOn<poker::ReplayTable>(hands);
    ASSERT_NE(replay, nullptr) << "Enter replays the selected hand";
    EXPECT_EQ(replay->replay().record().number, hands->page().hands[0].number) << "the newest kept hand";
    // Six steps, or up to the last one in a shorter hand: with 5 steps in all it presses 4 times.
    // The step count must be at least 1, as the subtraction is unsigned.
    const std::size_t steps = std::min<std::size_t>(6, replay->stepCount() - 1);
    for (std::size_t i = 0; i < steps; ++i) key(stage::Key::Right);
    frames(40);
    EXPECT_EQ(replay->currentStep(), steps);
    expectShows(*replay);
    EXPECT_TRUE(table->isTablePaused());
    // None of the keys pressed for the replay reached the live game as a move.
    EXPECT_EQ(pendingMoves(), 0u);

    backend.backKey();
    frames(30);
    EXPECT_EQ(dialogOn<poker::ReplayTable>(hands), nullptr);
    // The same pointer as before, so the dialog stayed open underneath and was not built again.
    EXPECT_EQ(findDialog<poker::DialogHands>(), hands) << "leaving the replay goes back to the dialog";
    // Whose buttons answer again.
    backend.tap(hands->getBox()->convertToWorldSpace(poker::hands_layout::EXPORT_AT));
    frames(5);
    EXPECT_NE(hands->statusText().find("wrote"), std::string::npos) << hands->statusText();
    backend.backKey();
    frames(30);
    EXPECT_EQ(findDialog<poker::DialogHands>(), nullptr);
    EXPECT_FALSE(table->isTablePaused());
    EXPECT_TRUE(table->isHumanTurn());
    // Only seats taken at the start are in the map, so empty ones are never looked up.
    for (const auto& [seat, cash] : cashBefore) {
        EXPECT_EQ(cashShown(table->getSeat(seat)), cash) << "seat " << seat;
        EXPECT_EQ(table->getSession()->stackOf(seat), stacksBefore[seat]) << "seat " << seat;
    }
    EXPECT_EQ(table->getBoardCards().size(), boardBefore);
    tapButton(table->getFoldButton());
    // Counted before the wait, so the condition needs a further deal. runUntil gives up after 60 s
    // and the test fails instead of hanging.
    const long long dealt = table->getSession()->handsDealt();
    EXPECT_TRUE(runUntil([&] { return table->getSession()->handsDealt() > dealt; }, 60.0f)) << "the live hand went on";
}

TEST_F(ReplayTableTest, AReplayFromTheMenuGoesBackToTheMenusDialog) {
    enginetest::TurnsOnCallingThread turns;
    RecordingHost::Installed host;
    poker::HandHistory(poker::GameStore::hands()).store(recordOf(historytest::splitOddChip()));
    MenuScene* menu = MenuScene::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    frame();
    stage::ControlButton* button = menu->getHandsButton();
    // The button's position is in its parent's coordinates, so the parent does the conversion to
    // world space.
    backend.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    frames(30);
    poker::DialogHands* hands = dialogOn<poker::DialogHands>(menu);
    ASSERT_NE(hands, nullptr);
    backend.key(stage::Key::Enter);
    frames(30);
    poker::ReplayTable* replay = dialogOn<poker::ReplayTable>(hands);
    ASSERT_NE(replay, nullptr);
    backend.backKey();
    frames(30);
    EXPECT_EQ(dialogOn<poker::ReplayTable>(hands), nullptr);
    EXPECT_EQ(dialogOn<poker::DialogHands>(menu), hands);
    // A tap on a row replays that hand too.
    const stage::Vec2 firstRow(poker::hands_layout::BAND_X + 40.0f, poker::hands_layout::FIRST_ROW_Y);
    backend.tap(hands->getBox()->convertToWorldSpace(firstRow));
    frames(30);
    replay = dialogOn<poker::ReplayTable>(hands);
    ASSERT_NE(replay, nullptr) << "a tap on the first row opens its hand";
    EXPECT_EQ(replay->replay().record().number, hands->page().hands[0].number);
    backend.backKey();
    frames(30);
    // An ASSERT, because a replay still lying over the dialog would make the Export check below
    // meaningless.
    ASSERT_EQ(dialogOn<poker::ReplayTable>(hands), nullptr);
    // The dialog's own buttons answer again: Export writes the kept hands (the prepared
    // table's unseen first hand and this one).
    backend.tap(hands->getBox()->convertToWorldSpace(poker::hands_layout::EXPORT_AT));
    frames(5);
    EXPECT_NE(hands->statusText().find("wrote 2 hands to"), std::string::npos) << hands->statusText();
    backend.backKey();
    frames(30);
    EXPECT_EQ(dialogOn<poker::DialogHands>(menu), nullptr);
    // Each back key closes one layer: the first two a replay, the last the dialog. That last press
    // must not also count as leaving the game from the menu.
    EXPECT_FALSE(stage::Stage::instance().hasEnded());
}

}  // namespace
