// The human's turn at a real table: the buttons and captions for each list of allowed
// actions, the picker's range, raise / confirm / all-in, the turn timer, the keys, and
// moves that come too late.

#include "TableFixture.h"
#include "dialogs/DialogLeaveTable.h"
#include "profile/NumberFormat.h"
#include "table/ActionButtons.h"
#include "scenes/GameSceneLayout.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/NumberPicker.h"

namespace layout = table_layout;

namespace {

std::string caption(const stage::ControlButton* button) {
    return button->getTitleForState(stage::ControlState::Normal);
}

}  // namespace

TEST_F(TableTest, EachListOfAllowedActionsGivesItsButtonsCaptionsAndPickerRange) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    poker::Game* game = table->getGame();
    const unsigned long long mine = game->getPlayerBid(human());
    const unsigned long long max = game->getMaxBid();
    const unsigned long long toCall = max > mine ? max - mine : 0;
    struct Case {
        std::vector<poker::Action> actions;
        bool fold, check, call, raise;
        const char* raiseCaption;  // null: not checked
        int tag;
    };
    const Case cases[] = {
        {{poker::FOLD, poker::CHECK, poker::BET}, true, true, false, true, "Bet", poker::RAISE_TAG_BET},
        {{poker::FOLD, poker::CHECK, poker::RAISE}, true, true, false, true, "Raise", poker::RAISE_TAG_RAISE},
        {{poker::FOLD, poker::CALL, poker::RAISE}, true, false, true, true, "Raise", poker::RAISE_TAG_RAISE},
        {{poker::FOLD, poker::CALL}, true, false, true, false, nullptr, 0},
        {{poker::FOLD}, true, false, false, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raiseCaption ? c.raiseCaption : "no raise");
        table->getSession()->showPlayerButtons(c.actions);
        EXPECT_EQ(table->getFoldButton()->isEnabled(), c.fold);
        EXPECT_EQ(table->getCheckButton()->isEnabled(), c.check);
        EXPECT_EQ(table->getCallButton()->isEnabled(), c.call);
        EXPECT_EQ(table->getRaiseButton()->isEnabled(), c.raise);
        EXPECT_EQ(caption(table->getCallButton()), c.call ? "Call\n" + poker::formatBigNumber(toCall) : "Call");
        if (c.raise) {
            EXPECT_EQ(caption(table->getRaiseButton()), c.raiseCaption);
            EXPECT_EQ(table->getRaiseButton()->getTag(), c.tag);
            poker::TurnNumbers turn{game->getPossibleMinBid(), mine, max, human()->cash, game->getTotalPot()};
            EXPECT_EQ(table->getPicker()->getMinValue(), poker::smallestRaise(c.tag, turn));
            EXPECT_EQ(table->getPicker()->getMaxValue(), human()->cash);
            EXPECT_EQ(table->getPicker()->potValue, game->getTotalPot());
        }
        EXPECT_FALSE(table->isPickerOpen());  // the picker waits for the raise button
    }
}

TEST_F(TableTest, RaiseOpensThePickerConfirmSendsItsValueAndTheTopGoesAllInUntilMovedBack) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    poker::NumberPicker* picker = table->getPicker();
    tapButton(table->getRaiseButton());
    EXPECT_TRUE(table->isPickerOpen());
    EXPECT_EQ(caption(table->getRaiseButton()), layout::CONFIRM_CAPTION);
    // The smaller caption keeps to one line inside the button.
    for (stage::ControlState state : {stage::ControlState::Normal, stage::ControlState::Highlighted}) {
        auto* title = dynamic_cast<stage::BitmapLabel*>(table->getRaiseButton()->getTitleLabelForState(state));
        ASSERT_TRUE(title);
        EXPECT_LT(title->getContentSize().height, 2.0f * title->getFont()->lineHeight()) << title->getString();
        EXPECT_LE(title->getContentSize().width * title->getScale(), table->getRaiseButton()->getContentSize().width);
    }
    EXPECT_FALSE(table->getOptionsButton()->isEnabled());
    run(layout::PICKER_SLIDE + 0.05f);
    EXPECT_EQ(picker->getPositionY(), 0.0f);

    // The top of the track switches to all in, twice in a row too; moving down restores.
    picker->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    picker->moveHolder(poker::NumberPicker::kHighestHandleY - 40);
    picker->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    EXPECT_EQ(table->getRaiseButton()->getTag(), poker::RAISE_TAG_ALL_IN);
    table->onNumberPickerValueChanged(picker, picker->getMaxValue());  // a second "ALL IN" tap
    picker->moveHolder(poker::NumberPicker::kLowestHandleY);
    EXPECT_EQ(table->getRaiseButton()->getTag(), poker::RAISE_TAG_RAISE);

    const unsigned long long value = picker->getValue();
    const unsigned long long bid = table->getGame()->getPlayerBid(human());
    tapButton(table->getRaiseButton());
    ASSERT_EQ(pendingMoves(), 1u);
    EXPECT_EQ(lastMove().action, poker::RAISE);
    EXPECT_EQ(lastMove().amount, value + bid);
    EXPECT_FALSE(table->isPickerOpen());
    EXPECT_FALSE(table->isHumanTurn());
}

TEST_F(TableTest, ShrunkCaptionsKeepToOneLineOnTheirButton) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    stage::ControlButton* raise = table->getRaiseButton();
    auto label = [raise] {
        return dynamic_cast<stage::BitmapLabel*>(raise->getTitleLabelForState(stage::ControlState::Normal));
    };
    ASSERT_NE(label(), nullptr);
    const float oneLine = label()->getContentSize().height;
    tapButton(raise);
    ASSERT_EQ(caption(raise), layout::CONFIRM_CAPTION);
    EXPECT_EQ(label()->getContentSize().height, oneLine);
    EXPECT_LE(label()->getContentSize().width * label()->getScale(), raise->getPreferredSize().width);
}

TEST_F(TableTest, AllInAtThePickersTopSendsTheWholeStackPlusTheRoundsBid) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    tapButton(table->getRaiseButton());
    table->getPicker()->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    const unsigned long long expected = human()->cash + table->getGame()->getPlayerBid(human());
    tapButton(table->getRaiseButton());
    ASSERT_EQ(pendingMoves(), 1u);
    EXPECT_EQ(lastMove().action, poker::ALL_IN);
    EXPECT_EQ(lastMove().amount, expected);
}

TEST_F(TableTest, TheTurnTimerChecksWhenCheckingIsOfferedAndFoldsOtherwise) {
    Settings::setMaxPlayers(3);
    Settings::setNoTimer(false);
    holdAtHumanTurn();
    for (bool canCheck : {true, false}) {
        SCOPED_TRACE(canCheck);
        dropPendingMoves();
        table->getSession()->showPlayerButtons(canCheck ? std::vector<poker::Action>{poker::FOLD, poker::CHECK, poker::BET}
                                          : std::vector<poker::Action>{poker::FOLD, poker::CALL, poker::RAISE});
        EXPECT_TRUE(table->getSeat(0)->isTimerRunning());
        run(29.5f);
        EXPECT_EQ(pendingMoves(), 0u);
        run(1.0f);
        ASSERT_EQ(pendingMoves(), 1u);
        EXPECT_EQ(lastMove().action, canCheck ? poker::CHECK : poker::FOLD);
        EXPECT_FALSE(table->isHumanTurn());
    }
    dropPendingMoves();
}

TEST_F(TableTest, TheHumansClockWaitsWhileADialogCoversTheTable) {
    Settings::setMaxPlayers(3);
    Settings::setNoTimer(false);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    run(10.0f);
    const int left = table->getSeat(0)->getSecondsLeft();
    backend.backKey();
    run(25.0f);
    EXPECT_EQ(table->getSeat(0)->getSecondsLeft(), left);
    EXPECT_EQ(pendingMoves(), 0u);
    tapButton(findDialog<poker::DialogLeaveTable>()->getNoButton());
    run(2.0f);
    EXPECT_LT(table->getSeat(0)->getSecondsLeft(), left);
}

TEST_F(TableTest, MovesOutsideTheHumansTurnReachNothing) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CHECK, poker::BET});
    tapButton(table->getCheckButton());
    ASSERT_EQ(pendingMoves(), 1u);
    // The turn is over: a late timer, a stale press and keys send nothing more.
    table->onTimerDone();
    table->onButtonClicked(table->getCallButton(), stage::ControlEvent::TouchUpInside);
    table->onButtonClicked(table->getFoldButton(), stage::ControlEvent::TouchUpInside);
    backend.key(stage::Key('F'));
    backend.key(stage::Key('A'));
    frame();
    EXPECT_EQ(pendingMoves(), 1u);
    // An action that was not offered is refused too.
    dropPendingMoves();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CHECK});
    table->onButtonClicked(table->getCallButton(), stage::ControlEvent::TouchUpInside);
    key(stage::Key('A'));
    EXPECT_EQ(pendingMoves(), 0u);
    dropPendingMoves();
}

TEST_F(TableTest, KeysPressTheButtonsTheirHintsShowAndNothingWhileADialogIsUp) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    const struct {
        const stage::ControlButton* button;
        const char* hint;
    } hints[] = {{table->getFoldButton(), "F"},
                 {table->getCheckButton(), "C"},
                 {table->getCallButton(), "C"},
                 {table->getRaiseButton(), "R"},
                 {table->getPicker()->getButton(poker::NumberPicker::Shortcut::ALL_IN), "A"}};
    for (const auto& h : hints) {
        ASSERT_TRUE(table->getKeyHint(h.button)) << h.hint;
        EXPECT_EQ(table->getKeyHint(h.button)->getString(), h.hint);
    }

    struct Case {
        std::vector<poker::Action> offered;
        std::vector<stage::Key> keys;
        poker::Action sent;
    };
    const Case cases[] = {
        {{poker::FOLD, poker::CHECK, poker::BET}, {stage::Key('F')}, poker::FOLD},
        {{poker::FOLD, poker::CHECK, poker::BET}, {stage::Key('C')}, poker::CHECK},
        {{poker::FOLD, poker::CALL, poker::RAISE}, {stage::Key('C')}, poker::CALL},
        {{poker::FOLD, poker::CALL, poker::RAISE}, {stage::Key('R'), stage::Key('R')}, poker::RAISE},
        {{poker::FOLD, poker::CHECK, poker::BET}, {stage::Key('R'), stage::Key::Enter}, poker::BET},
        {{poker::FOLD, poker::CALL, poker::RAISE}, {stage::Key('A')}, poker::ALL_IN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sent));
        dropPendingMoves();
        table->getSession()->showPlayerButtons(c.offered);
        // A dialog over the table: no key reaches a button.
        backend.backKey();
        frames(30);
        for (stage::Key k : c.keys) key(k);
        EXPECT_EQ(pendingMoves(), 0u);
        tapButton(findDialog<poker::DialogLeaveTable>()->getNoButton());
        frames(30);
        for (stage::Key k : c.keys) key(k);
        ASSERT_EQ(pendingMoves(), 1u);
        EXPECT_EQ(lastMove().action, c.sent);
    }
    dropPendingMoves();
}

TEST_F(TableTest, TheWheelAndTheArrowKeysMoveTheOpenPicker) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    human()->cash = 1000000;
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    poker::NumberPicker* picker = table->getPicker();
    const unsigned long long low = picker->getValue();
    backend.wheel(3);
    frame();
    EXPECT_EQ(picker->getValue(), low);  // closed: the wheel does nothing
    key(stage::Key('R'));
    backend.wheel(10);
    frame();
    const unsigned long long wheeled = picker->getValue();
    EXPECT_GT(wheeled, low);
    key(stage::Key::Up);
    const unsigned long long up = picker->getValue();
    EXPECT_GT(up, wheeled);
    for (int i = 0; i < 3; ++i) key(stage::Key::Down);
    EXPECT_LT(picker->getValue(), up);
    EXPECT_EQ(pendingMoves(), 0u);
}
