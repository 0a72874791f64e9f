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

// Holds a real table at the human's turn, offers a chosen list of actions through the session's
// showPlayerButtons, then works the buttons, picker, keys or clock and looks at the moves that
// result. A sent move stays pending, so a test counts with pendingMoves, reads the newest through
// lastMove, and calls dropPendingMoves before it offers another list. The picker counts the chips
// to be added, while the raise and all-in amounts in a move are totals that include the human's
// bid so far.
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
    // The bids are unsigned, so without the test a human already at the highest bid could get a
    // huge wrapped number. With 50 bid against 200 the price is 150.
    const unsigned long long toCall = max > mine ? max - mine : 0;
    struct Case {
        std::vector<poker::Action> actions;
        bool fold, check, call, raise;
        const char* raiseCaption;  // null: not checked
        int tag;
    };
    // No row offers check and call together. One button serves for both bet and raise, told apart
    // by caption and tag. Rows without a raise leave the caption null and the tag 0, and neither
    // is compared.
    const Case cases[] = {
        {{poker::FOLD, poker::CHECK, poker::BET}, true, true, false, true, "Bet", poker::RAISE_TAG_BET},
        {{poker::FOLD, poker::CHECK, poker::RAISE}, true, true, false, true, "Raise", poker::RAISE_TAG_RAISE},
        {{poker::FOLD, poker::CALL, poker::RAISE}, true, false, true, true, "Raise", poker::RAISE_TAG_RAISE},
        {{poker::FOLD, poker::CALL}, true, false, true, false, nullptr, 0},
        {{poker::FOLD}, true, false, false, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raiseCaption ? c.raiseCaption : "no raise");
        // The loop sends no move, so the turn stays open and the bids read above hold for each
        // row.
        table->getSession()->showPlayerButtons(c.actions);
        EXPECT_EQ(table->getFoldButton()->isEnabled(), c.fold);
        EXPECT_EQ(table->getCheckButton()->isEnabled(), c.check);
        EXPECT_EQ(table->getCallButton()->isEnabled(), c.call);
        EXPECT_EQ(table->getRaiseButton()->isEnabled(), c.raise);
        // The price stands on a second line while calling is offered. The last row checks that the
        // plain word returns, with no sum left over from the row before.
        EXPECT_EQ(caption(table->getCallButton()), c.call ? "Call\n" + poker::formatBigNumber(toCall) : "Call");
        if (c.raise) {
            EXPECT_EQ(caption(table->getRaiseButton()), c.raiseCaption);
            EXPECT_EQ(table->getRaiseButton()->getTag(), c.tag);
            // The picker counts chips above the own bid, up to the game's smallest legal total.
            EXPECT_EQ(table->getPicker()->getMinValue(), game->getMinRaiseTotal(human()) - mine);
            // The top is the stack alone. Chips already bid are no longer part of cash, which is
            // why an all-in move has to add the bid again.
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
    // The first press only opens the picker. The same button, now captioned as the confirmation,
    // sends the move when pressed again.
    tapButton(table->getRaiseButton());
    EXPECT_TRUE(table->isPickerOpen());
    EXPECT_EQ(caption(table->getRaiseButton()), layout::CONFIRM_CAPTION);
    // The smaller caption keeps to one line inside the button.
    for (stage::ControlState state : {stage::ControlState::Normal, stage::ControlState::Highlighted}) {
        auto* title = dynamic_cast<stage::BitmapLabel*>(table->getRaiseButton()->getTitleLabelForState(state));
        ASSERT_TRUE(title);
        // The content height leaves out the label's scale, so wrapped text would reach two line
        // heights however small it is drawn. The width below is multiplied by the scale to get
        // what is really drawn.
        EXPECT_LT(title->getContentSize().height, 2.0f * title->getFont()->lineHeight()) << title->getString();
        EXPECT_LE(title->getContentSize().width * title->getScale(), table->getRaiseButton()->getContentSize().width);
    }
    EXPECT_FALSE(table->getOptionsButton()->isEnabled());
    run(layout::PICKER_SLIDE + 0.05f);
    EXPECT_EQ(picker->getPositionY(), 0.0f);

    // The top of the track switches to all in, twice in a row too; moving down restores.
    picker->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    // Leaves the top by forty units and returns, so the switch to all in is made a second time.
    picker->moveHolder(poker::NumberPicker::kHighestHandleY - 40);
    picker->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    EXPECT_EQ(table->getRaiseButton()->getTag(), poker::RAISE_TAG_ALL_IN);
    // Reports the maximum while the button is already on all in. If that made all in the state to
    // go back to, the move down below would not bring the raise tag back.
    table->onNumberPickerValueChanged(picker, picker->getMaxValue());  // a second "ALL IN" tap
    picker->moveHolder(poker::NumberPicker::kLowestHandleY);
    EXPECT_EQ(table->getRaiseButton()->getTag(), poker::RAISE_TAG_RAISE);

    // Value and bid are read before the press, which closes the picker and ends the turn. A value
    // of 300 on a bid of 100 must be sent as 400.
    const unsigned long long value = picker->getValue();
    const unsigned long long bid = table->getGame()->getPlayerBid(human());
    tapButton(table->getRaiseButton());
    ASSERT_EQ(pendingMoves(), 1u);
    EXPECT_EQ(lastMove().action, poker::RAISE);
    EXPECT_EQ(lastMove().amount, value + bid);
    EXPECT_FALSE(table->isPickerOpen());
    EXPECT_FALSE(table->isHumanTurn());
}

// An amount typed into the picker's entry and confirmed with the Confirm button, without
// Enter, is the amount sent: the tap ends the entry with the text and presses the button.
TEST_F(TableTest, ConfirmTakesTheAmountTypedWithoutEnter) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    // Set before the buttons are shown, because the picker's maximum comes from the stack at that
    // time. 5000 then lies well inside the range and is not limited to a smaller amount.
    human()->cash = 100000;
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    poker::NumberPicker* picker = table->getPicker();
    tapButton(table->getRaiseButton());
    run(layout::PICKER_SLIDE + 0.05f);
    tap(centreOf(picker->getDisplay()));
    ASSERT_TRUE(picker->getEditBox()->isEditing());
    // The length is read once, before the first deletion, and one backspace is sent for each
    // character. Digits left in the entry would join the typed ones and change the amount.
    for (std::size_t n = stage::Stage::instance().getInputText().size(); n > 0; --n) {
        stage::Stage::instance().injectTextBackspace();
    }
    backend.type("5000");
    frame();
    ASSERT_TRUE(picker->getEditBox()->isEditing()) << "no Enter yet";
    const unsigned long long bid = table->getGame()->getPlayerBid(human());
    tapButton(table->getRaiseButton());
    EXPECT_FALSE(picker->getEditBox()->isEditing());
    EXPECT_EQ(picker->getValue(), 5000u);
    ASSERT_EQ(pendingMoves(), 1u);
    EXPECT_EQ(lastMove().action, poker::RAISE);
    EXPECT_EQ(lastMove().amount, 5000u + bid);
}

TEST_F(TableTest, ShrunkCaptionsKeepToOneLineOnTheirButton) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    stage::ControlButton* raise = table->getRaiseButton();
    // Looks the label up on each call, so that a label replaced along with the caption is not read
    // through an old pointer.
    auto label = [raise] {
        return dynamic_cast<stage::BitmapLabel*>(raise->getTitleLabelForState(stage::ControlState::Normal));
    };
    ASSERT_NE(label(), nullptr);
    // The one-word caption gives the height of a single line. Equal height after the change shows
    // that the longer caption has not wrapped, since scaling does not alter the content size.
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
    // One unit past the highest handle position counts as the top and turns the button to all in,
    // so the next press sends the stack.
    table->getPicker()->moveHolder(poker::NumberPicker::kHighestHandleY + 1);
    // Worked out before the press: 900 in the stack with 100 already bid must be sent as 1000.
    const unsigned long long expected = human()->cash + table->getGame()->getPlayerBid(human());
    tapButton(table->getRaiseButton());
    ASSERT_EQ(pendingMoves(), 1u);
    EXPECT_EQ(lastMove().action, poker::ALL_IN);
    EXPECT_EQ(lastMove().amount, expected);
}

TEST_F(TableTest, TheTurnTimerChecksWhenCheckingIsOfferedAndFoldsOtherwise) {
    Settings::setMaxPlayers(3);
    // The setting is a negative, so false turns the clock on.
    Settings::setNoTimer(false);
    holdAtHumanTurn();
    for (bool canCheck : {true, false}) {
        SCOPED_TRACE(canCheck);
        // Removes the move the clock made in the first pass, so that the count starts from zero
        // again.
        dropPendingMoves();
        table->getSession()->showPlayerButtons(canCheck ? std::vector<poker::Action>{poker::FOLD, poker::CHECK, poker::BET}
                                          : std::vector<poker::Action>{poker::FOLD, poker::CALL, poker::RAISE});
        EXPECT_TRUE(table->getSeat(0)->isTimerRunning());
        // No move after 29.5 seconds and one after 30.5 places the end of the clock between the
        // two.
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
    // Ten seconds before the dialog and twenty-five under it exceed the length of a turn, so a
    // clock that kept running would have sent a move by now.
    run(25.0f);
    EXPECT_EQ(table->getSeat(0)->getSecondsLeft(), left);
    EXPECT_EQ(pendingMoves(), 0u);
    tapButton(findDialog<poker::DialogLeaveTable>()->getNoButton());
    // The seconds left are a whole number, so the clock gets two seconds to show a lower one.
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
    // Calls the handler directly, past the button's enabled state, so it is the handler itself
    // that must refuse the press.
    table->onButtonClicked(table->getCallButton(), stage::ControlEvent::TouchUpInside);
    table->onButtonClicked(table->getFoldButton(), stage::ControlEvent::TouchUpInside);
    backend.key(stage::Key('F'));
    backend.key(stage::Key('A'));
    frame();
    EXPECT_EQ(pendingMoves(), 1u);
    // An action that was not offered is refused too.
    dropPendingMoves();
    // Offering a list opens the turn again. This one has neither call, bet nor raise, so both the
    // call press and the all-in key must be refused.
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CHECK});
    table->onButtonClicked(table->getCallButton(), stage::ControlEvent::TouchUpInside);
    key(stage::Key('A'));
    EXPECT_EQ(pendingMoves(), 0u);
    dropPendingMoves();
}

TEST_F(TableTest, KeysPressTheButtonsTheirHintsShowAndNothingWhileADialogIsUp) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    // Check and call can share the letter C because the lists used here offer only one of them at
    // a time.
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
    // R needs a second key, either R again or Enter, because the first one only opens the picker.
    // A sends all in by itself, though the list names only a raise.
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
        // Gives the dialog half a second's worth of frames, at sixty a second, to come up before
        // the keys are tried.
        frames(30);
        // The same keys are pressed under the dialog and again once it is gone. The second round
        // proves that they do work, so the zero here is the dialog's doing.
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

TEST_F(TableTest, TheWheelAndTheArrowKeysMoveTheOpenPickerByBigBlinds) {
    Settings::setMaxPlayers(3);
    holdAtHumanTurn();
    // A large stack leaves room above the minimum, so that the eleven blinds upward are not
    // stopped by the picker's maximum.
    human()->cash = 1000000;
    table->getSession()->showPlayerButtons({poker::FOLD, poker::CALL, poker::RAISE});
    poker::NumberPicker* picker = table->getPicker();
    const unsigned long long blind = table->getGame()->getPossibleMinBid();
    // With a blind of zero each step would expect no movement, and the rows would prove nothing.
    ASSERT_GT(blind, 0u);
    const unsigned long long low = picker->getValue();
    backend.wheel(3);
    frame();
    EXPECT_EQ(picker->getValue(), low);  // closed: the wheel does nothing
    key(stage::Key('R'));
    struct Step {
        const char* what;
        int wheel;       // wheel steps, or 0 for the key
        stage::Key key;
        long long blinds;  // the amount's move from the row before, in big blinds
    };
    // The rows build on each other: 10, 11, 10, then 8 blinds above the start. Forty steps down
    // therefore move only eight before the minimum stops them. The key in a wheel row is not used.
    const Step steps[] = {
        {"ten wheel steps up", 10, stage::Key::Up, 10},
        {"the Up key", 0, stage::Key::Up, 1},
        {"the Down key", 0, stage::Key::Down, -1},
        {"two wheel steps down", -2, stage::Key::Up, -2},
        {"forty steps down stop at the minimum, eight blinds down", -40, stage::Key::Up, -8},
    };
    unsigned long long expected = low;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.wheel != 0) {
            backend.wheel(static_cast<float>(s.wheel));
            frame();
        } else {
            key(s.key);
        }
        // The step may be negative, so the sum is done in signed numbers and turned back for
        // comparison with the picker's unsigned value.
        expected = static_cast<unsigned long long>(static_cast<long long>(expected) + s.blinds * static_cast<long long>(blind));
        EXPECT_EQ(picker->getValue(), expected);
    }
    EXPECT_EQ(picker->getValue(), low);
    // Changing the amount sends nothing: a move needs the confirmation.
    EXPECT_EQ(pendingMoves(), 0u);
}
