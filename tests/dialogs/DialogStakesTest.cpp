/*
 * Drives the stakes dialog with simulated touches and the back key, and compares what it shows
 * with what it later writes to the settings. A typical test stores chips and settings, opens the
 * dialog, drags the stakes handle or taps a toggle, then closes it and lets frames run before
 * reading the settings again. That order matters: the range and the ticks come from the stored
 * values, and a choice reaches the settings once the dialog has gone. The fixture holds the shared
 * steps, and the tests after the layout one run tables of cases whose names go into the failure
 * trace.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "StoredDialogFixture.h"
#include "dialogs/DialogStakes.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/MenuItemToggle.h"
#include "widgets/NumberPickerHor.h"

namespace {

using poker::DialogStakes;
using poker::NumberPickerHor;
namespace layout = poker::settings_layout;

class DialogStakesTest : public StoredDialogTest {
protected:
    // Loads the stored human player and changes the cash alone, so the rest of the profile is
    // saved back as it was loaded. Call it before open(), because the picker's upper end is
    // expected to follow the stored chips.
    void giveChips(std::uint64_t chips) {
        poker::PlayerInfo human = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
        human.cash = chips;
        poker::PlayersBuilder::getInstance()->save(human);
    }
    // A failed create is recorded with EXPECT and handed back as null, because gtest's fatal
    // ASSERT macros need a function returning void. Callers therefore check the result again with
    // ASSERT_TRUE before using it.
    stage::Ref<DialogStakes> open(RecordingListener* listener = nullptr) {
        stage::Ref<DialogStakes> dialog = DialogStakes::create(parent.get());
        EXPECT_TRUE(dialog);
        if (!dialog) return dialog;
        dialog->setListener(listener);
        showSettled(dialog.get());
        return dialog;
    }
    // A drag of the handle to position x of the scale, let go there.
    void dragTo(NumberPickerHor* picker, float x) {
        stage::Sprite* scale = picker->getScale();
        const float y = scale->getContentSize().height * 0.5f;
        // The press lands on the lowest handle position, so the handle must already be there.
        // Callers make sure of it by storing a big blind of 50, the bottom of the range, before
        // they open the dialog.
        backend.touchDown(1, scale->convertToWorldSpace(stage::Vec2(NumberPickerHor::kLowestHandleX, y)));
        frame();
        // A frame runs after the press, the move and the release, so the picker meets them as
        // three separate steps.
        backend.touchMove(1, scale->convertToWorldSpace(stage::Vec2(x, y)));
        frame();
        backend.touchUp(1, scale->convertToWorldSpace(stage::Vec2(x, y)));
        frame();
    }
    // The speed doubles as the index of its toggle in the layout, which is why a GameSpeed value
    // such as GAME_SPEED_FAST can be passed directly.
    void tapSpeed(DialogStakes* dialog, int speed) { tapAt(toggleOnScreen(dialog, layout::SPEED_TOGGLES[speed].offset)); }
    // Gives one entry per speed, 1 for ticked and 0 for not, so a single comparison catches a
    // missing tick as well as an extra one.
    static std::vector<int> ticked(DialogStakes* dialog) {
        std::vector<int> on;
        for (int i = 0; i < layout::SPEED_COUNT; ++i) on.push_back(dialog->getSpeedToggle(i)->getSelectedIndex());
        return on;
    }
};

TEST_F(DialogStakesTest, TheLayoutHasTheLabelPickerCaptionAndThreeSpeeds) {
    stage::Ref<DialogStakes> dialog = DialogStakes::create(parent.get());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->getCrossButton()->isVisible());
    EXPECT_FALSE(dialog->isShowOnlyIfAlone());
    EXPECT_EQ(dialog->getStakesLabel()->getPosition(), stage::Vec2(360.0f, 335.0f));
    EXPECT_FLOAT_EQ(dialog->getStakesLabel()->getScale(), 0.8f);
    // The width is in the label's own units, before scaling: 562.5 * 0.8 = 450 on screen.
    EXPECT_FLOAT_EQ(dialog->getStakesLabel()->getWidth() * 0.8f, 450.0f);
    EXPECT_EQ(dialog->getStakesLabel()->getAlignment(), stage::TextAlign::Center);
    EXPECT_EQ(dialog->getSpeedCaption()->getString(), "Game speed");
    EXPECT_EQ(dialog->getSpeedCaption()->getPosition(), stage::Vec2(360.0f, 210.0f));
    EXPECT_FLOAT_EQ(dialog->getSpeedCaption()->getScale(), 0.7f);
    // Left-aligned in a box 450 wide at the label's own size: the box, 315 wide on
    // screen, is centred at 360, so the caption starts at 202.5.
    EXPECT_FLOAT_EQ(dialog->getSpeedCaption()->getWidth(), 450.0f);
    EXPECT_EQ(dialog->getSpeedCaption()->getAlignment(), stage::TextAlign::Left);
    EXPECT_NEAR(dialog->getSpeedCaption()->getBoundingBox().origin.x, 202.5f, 0.01f);
    NumberPickerHor* picker = dialog->getStakesPicker();
    EXPECT_FALSE(picker->linear);
    EXPECT_EQ(picker->getPosition(), stage::Vec2(360.0f, 275.0f));
    EXPECT_EQ(picker->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
    // The picker reports to the dialog itself, which is how a drag can reach the stakes label.
    EXPECT_EQ(picker->listener, dialog.get());
    // A fresh installation: normal speed ticked.
    EXPECT_EQ(ticked(dialog.get()), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(dialog->getOpponentsCaption()->getString(), "Opponents");
    EXPECT_EQ(dialog->getOpponentsCaption()->getPosition(), stage::Vec2(360.0f, 105.0f));
    EXPECT_EQ(dialog->getOpponentsToggle(0)->getSelectedIndex(), 1);  // Classic
    EXPECT_EQ(dialog->getOpponentsToggle(1)->getSelectedIndex(), 0);
}

TEST_F(DialogStakesTest, ExactlyOneOpponentsModeIsTickedAndStoredOnLeaving) {
    // The field tapped serves twice: as the index of the toggle to tap and as the mode expected in
    // the settings afterwards. The last case makes sure that a tap on the ticked toggle does not
    // leave the group with no tick.
    struct Case {
        const char* name;
        poker::OpponentsMode stored;
        int tapped;
        std::vector<int> after;
    } cases[] = {
        {"classic to mixed", poker::OPPONENTS_CLASSIC, poker::OPPONENTS_MIXED, {0, 1}},
        {"mixed to classic", poker::OPPONENTS_MIXED, poker::OPPONENTS_CLASSIC, {1, 0}},
        {"mixed tapped again stays ticked", poker::OPPONENTS_MIXED, poker::OPPONENTS_MIXED, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setOpponents(c.stored);
        // Slow differs from the normal speed of a fresh installation, so a dialog that fell back
        // to the default, or stored it on leaving, would fail the speed checks below.
        Settings::setGameSpeed(GAME_SPEED_SLOW);
        stage::Ref<DialogStakes> dialog = open();
        ASSERT_TRUE(dialog);
        // The click count runs on from one case to the next, so the difference is what counts.
        const int clicksBefore = clicks();
        tapAt(toggleOnScreen(dialog.get(), layout::OPPONENTS_TOGGLES[c.tapped].offset));
        const std::vector<int> on{dialog->getOpponentsToggle(0)->getSelectedIndex(),
                                  dialog->getOpponentsToggle(1)->getSelectedIndex()};
        EXPECT_EQ(on, c.after);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        // The speed row is a group of its own: untouched.
        EXPECT_EQ(ticked(dialog.get()), (std::vector<int>{1, 0, 0}));
        EXPECT_EQ(Settings::getOpponents(), c.stored);  // not before the dialog has gone
        dialog->dismiss(0);
        // Storing happens in the course of closing, so the settings are read after the dialog has
        // had time to go.
        frames(kSettle);
        EXPECT_EQ(Settings::getOpponents(), c.tapped);
        EXPECT_EQ(Settings::getGameSpeed(), GAME_SPEED_SLOW);
    }
}

TEST_F(DialogStakesTest, TheRangeAndLabelFollowTheChipsAndTheStoredBigBlind) {
    // The upper end is the chips kept between 50 and INT_MAX: 30 chips give 50, and 5,000,000,000
    // give INT_MAX. A stored big blind outside the range is shown as stored unless it exceeds an
    // int. The small blind is half in whole numbers, 75 / 2 = 37, and the two amounts are
    // shortened separately, so 12,000 reads 6000 / 12.0K.
    struct Case {
        const char* name;
        std::uint64_t chips;
        std::uint64_t storedBigBlind;
        std::uint64_t max;
        std::uint64_t shown;  // the chosen big blind
        const char* label;
    } cases[] = {
        {"fewer chips than the smallest stake", 30, 50, 50, 50, "Stakes: 25 / 50"},
        {"just below short amounts", 1'000'000, 9'950, 1'000'000, 9'950, "Stakes: 4975 / 9950"},
        {"short amounts from 10,000", 1'000'000, 12'000, 1'000'000, 12'000, "Stakes: 6000 / 12.0K"},
        {"below the range: shown as it is", 1'000, 20, 1'000, 20, "Stakes: 10 / 20"},
        {"above the chips: shown as it is", 1'000, 5'000, 1'000, 5'000, "Stakes: 2500 / 5000"},
        {"an odd big blind: the small blind rounds down", 1'000, 75, 1'000, 75, "Stakes: 37 / 75"},
        {"more chips than an int: the range stops there", 5'000'000'000, 1'000, INT_MAX, 1'000, "Stakes: 500 / 1000"},
        {"a stored big blind beyond an int shows clamped", 1'000'000'000'000, 3'000'000'000, INT_MAX, INT_MAX,
         "Stakes: 1.1B / 2.1B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveChips(c.chips);
        Settings::setMinimumBid(c.storedBigBlind);
        // Declared before the dialog, so it is destroyed after the local reference to the dialog
        // that was given its address.
        RecordingListener listener(parent.get());
        stage::Ref<DialogStakes> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getStakesPicker()->getMinValue(), 50u);
        EXPECT_EQ(dialog->getStakesPicker()->getMaxValue(), c.max);
        EXPECT_EQ(dialog->getChosenBigBlind(), c.shown);
        EXPECT_EQ(dialog->getStakesLabel()->getString(), c.label);
        backend.backKey();
        frames(kSettle);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        // Closing writes the shown value back even though nothing was touched: 20 and 75 stay
        // unrounded, while 3,000,000,000 is replaced by INT_MAX.
        EXPECT_EQ(Settings::getMinimumBid(), c.shown);
    }
}

TEST_F(DialogStakesTest, DraggingPicksMultiplesOfFiftyWithinTheRange) {
    // INT_MAX is 2,147,483,647, and taking off the remainder of 47 gives 2,147,483,600, the value
    // at the right end for a huge stack. With 30 chips the range is the single value 50, so the
    // place of release makes no difference.
    struct Case {
        const char* name;
        std::uint64_t chips;
        float x;
        std::uint64_t expected;  // 0: any multiple of 50 within the range
        const char* label;       // null: not checked
    } cases[] = {
        {"30 chips, right end", 30, 400.0f, 50, "Stakes: 25 / 50"},
        {"30 chips, middle", 30, 200.0f, 50, "Stakes: 25 / 50"},
        {"1,000 chips, right end", 1'000, 400.0f, 1'000, "Stakes: 500 / 1000"},
        {"1,000 chips, left end", 1'000, 0.0f, 50, "Stakes: 25 / 50"},
        {"a huge stack, right end: the largest int-sized multiple of 50", 1'000'000'000'000, 400.0f, 2'147'483'600,
         "Stakes: 1.1B / 2.1B"},
        {"a huge stack, middle", 1'000'000'000'000, 200.0f, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveChips(c.chips);
        Settings::setMinimumBid(50);
        RecordingListener listener(parent.get());
        stage::Ref<DialogStakes> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        dragTo(dialog->getStakesPicker(), c.x);
        const std::uint64_t picked = dialog->getChosenBigBlind();
        if (c.expected) {
            EXPECT_EQ(picked, c.expected);
        } else {
            // No exact number is fixed for the middle of the huge range; the bounds here and the
            // multiple of 50 below are what must hold.
            EXPECT_GE(picked, 50u);
            EXPECT_LE(picked, static_cast<std::uint64_t>(INT_MAX));
        }
        EXPECT_EQ(picked % 50, 0u);
        // Comparing with the formatter also covers the case that has no label text of its own.
        EXPECT_EQ(dialog->getStakesLabel()->getString(), DialogStakes::stakesText(picked));
        if (c.label) {
            EXPECT_EQ(dialog->getStakesLabel()->getString(), c.label);
        }
        dialog->dismiss(0);
        frames(kSettle);
        EXPECT_EQ(Settings::getMinimumBid(), picked);
    }
}

TEST_F(DialogStakesTest, ExactlyOneSpeedIsTickedAfterEveryTap) {
    struct Case {
        const char* name;
        GameSpeed stored;
        int tapped;
        std::vector<int> after;
    } cases[] = {
        {"slow to fast", GAME_SPEED_SLOW, 2, {0, 0, 1}},
        {"normal to slow", GAME_SPEED_NORMAL, 0, {1, 0, 0}},
        {"fast to normal", GAME_SPEED_FAST, 1, {0, 1, 0}},
        {"the ticked speed tapped again stays ticked", GAME_SPEED_NORMAL, 1, {0, 1, 0}},
        {"slow tapped again stays ticked", GAME_SPEED_SLOW, 0, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setGameSpeed(c.stored);
        stage::Ref<DialogStakes> dialog = open();
        ASSERT_TRUE(dialog);
        // Builds the starting ticks from the stored speed used as an index: fast gives {0, 0, 1}.
        std::vector<int> before(3, 0);
        before[c.stored] = 1;
        EXPECT_EQ(ticked(dialog.get()), before);
        const int clicksBefore = clicks();
        tapSpeed(dialog.get(), c.tapped);
        EXPECT_EQ(ticked(dialog.get()), c.after);
        // The dialog's own choice changes with the tap, while the stored speed still holds the old
        // value.
        EXPECT_EQ(dialog->getChosenSpeed(), c.tapped);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(Settings::getGameSpeed(), c.stored);  // not before the dialog has gone
        dialog->dismiss(0);
        frames(kSettle);
        EXPECT_EQ(Settings::getGameSpeed(), c.tapped);
    }
}

TEST_F(DialogStakesTest, TheCrossAndTheBackKeyBothStoreTheChoice) {
    const struct {
        const char* name;
        bool byBackKey;
    } cases[] = {{"back key", true}, {"cross", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        giveChips(1'000);
        // Both settings are put back in each pass, because the previous one left 1,000 and fast.
        // Those leftovers would satisfy the final checks without anything being stored, and would
        // start the handle away from where dragTo presses.
        Settings::setMinimumBid(50);
        Settings::setGameSpeed(GAME_SPEED_NORMAL);
        RecordingListener listener(parent.get());
        stage::Ref<DialogStakes> dialog = open(&listener);
        ASSERT_TRUE(dialog);
        dragTo(dialog->getStakesPicker(), 400.0f);
        tapSpeed(dialog.get(), GAME_SPEED_FAST);
        if (c.byBackKey) {
            backend.backKey();
        } else {
            tapAt(onScreen(dialog->getCrossButton()));
        }
        frames(kSettle);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        EXPECT_EQ(Settings::getMinimumBid(), 1'000u);
        EXPECT_EQ(Settings::getGameSpeed(), GAME_SPEED_FAST);
    }
}

}  // namespace
