// The "Hands" buttons of the table and of the menu open the hands dialog; at the table it
// holds the live hand as the settings dialog does, and the hand goes on once it closes.

#include "TableFixture.h"
#include "dialogs/DialogHands.h"
#include "dialogs/DialogLeaveTable.h"
#include "widgets/PotGui.h"
#include "scenes/MenuScene.h"

namespace {

template <class D>
D* dialogOn(stage::Node* parent) {
    for (stage::Node* child : parent->getChildren()) {
        if (auto* d = dynamic_cast<D*>(child)) return d;
    }
    return nullptr;
}

TEST_F(TableTest, TheHandsButtonOpensTheHandsDialogAndHoldsTheHandUntilItCloses) {
    Settings::setMaxPlayers(3);
    Settings::setNoTimer(false);
    arriveAndPlayToHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CHECK, poker::BET});
    ASSERT_TRUE(table->getSeat(0)->isTimerRunning());
    run(3.0f);
    const int secondsLeft = table->getSeat(0)->getSecondsLeft();

    tapButton(table->getHandsButton());
    frames(30);
    poker::DialogHands* hands = findDialog<poker::DialogHands>();
    ASSERT_NE(hands, nullptr) << "the table's hands button opens the hands dialog";
    EXPECT_TRUE(table->isTablePaused());
    run(20.0f);
    EXPECT_EQ(table->getSeat(0)->getSecondsLeft(), secondsLeft) << "the human's clock waits under the dialog";
    EXPECT_EQ(pendingMoves(), 0u) << "nothing acted for the human meanwhile";
    // The table's own buttons do not react under the dialog.
    tapButton(table->getBackButton());
    frames(30);
    EXPECT_EQ(findDialog<poker::DialogLeaveTable>(), nullptr);
    EXPECT_EQ(findDialog<poker::DialogHands>(), hands);

    backend.backKey();
    frames(30);
    EXPECT_EQ(findDialog<poker::DialogHands>(), nullptr) << "Escape closes it";
    EXPECT_FALSE(table->isTablePaused());
    EXPECT_TRUE(table->isHumanTurn()) << "the same turn is still open";
    run(2.0f);
    EXPECT_LT(table->getSeat(0)->getSecondsLeft(), secondsLeft) << "and its clock runs again";
    // The hand goes on to its end once the human moves.
    tapButton(table->getFoldButton());
    const poker::TableSession* session = table->getSession();
    const long long hand = session->handsDealt();
    EXPECT_TRUE(runUntil([&] { return session->handsDealt() > hand; }, 60.0f)) << "the next hand is dealt";
}

// The pot panel too: it lies under the hands dialog's Export button and took its taps.
TEST_F(TableTest, TheHandsButtonAndThePotPanelFollowTheTablesTouchSwitch) {
    build();
    for (bool on : {false, true}) {
        table->setTouchEnabled(on);
        EXPECT_EQ(table->getHandsButton()->isTouchEnabled(), on);
        EXPECT_EQ(table->getPotGui()->isTouchEnabled(), on);
    }
}

class MenuHandsButtonTest : public GameAssetsTest {
protected:
    void TearDown() override {
        clearScreen();
        GameAssetsTest::TearDown();
    }
    enginetest::TurnsOnCallingThread turns;
    RecordingHost::Installed host;
};

TEST_F(MenuHandsButtonTest, TheMenusHandsIconOpensTheHandsDialogAndEscapeClosesIt) {
    MenuScene* menu = MenuScene::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    frame();
    stage::ControlButton* button = menu->getHandsButton();
    ASSERT_NE(button, nullptr);
    backend.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    frames(30);
    ASSERT_NE(dialogOn<poker::DialogHands>(menu), nullptr);
    EXPECT_FALSE(button->isTouchEnabled()) << "the menu's buttons are off under the dialog";
    backend.backKey();
    frames(30);
    EXPECT_EQ(dialogOn<poker::DialogHands>(menu), nullptr);
    EXPECT_FALSE(stage::Stage::instance().hasEnded()) << "Escape closed the dialog, not the game";
    EXPECT_TRUE(button->isTouchEnabled());
}

}  // namespace
