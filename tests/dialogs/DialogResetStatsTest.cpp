/*
 * Checks that the reset question wipes the statistics and the player's progress on Yes, and leaves
 * both alone for other ways out. The fixture fills Settings and the human profile with values away
 * from their defaults and keeps a copy of the profile; two helpers then compare the stores with
 * either the filled or the starting state. A test seeds, shows the dialog, acts, lets it settle
 * and calls one of the helpers. The profile's name and avatar are outside the reset and have to
 * survive it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StoredDialogFixture.h"
#include "dialogs/DialogResetStats.h"
#include "dialogs/StatsLayout.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"

namespace {

namespace layout = poker::reset_layout;
using poker::DialogResetStats;

class ResetStatsTest : public StoredDialogTest {
protected:
    // A player well along: records, a best hand and a profile past the start.
    void SetUp() override {
        StoredDialogTest::SetUp();
        seed();
    }
    void seed() {
        // The hand counters can only be stepped up by these calls, so they are cleared first;
        // seeding twice would otherwise give 80 hands played instead of 40.
        Settings::resetStats();
        for (int i = 0; i < 40; ++i) Settings::statsIncreaseHandPlayed();
        for (int i = 0; i < 9; ++i) Settings::statsIncreaseHandsWon();
        // The largest value 64 unsigned bits can hold, 2^64 - 1: a narrower or signed type
        // anywhere on the way to the store and back would change it.
        Settings::statsUpdateLargestPotWon(18'446'744'073'709'551'615ull);
        Settings::statsUpdateHighestChipsLevel(75'000);
        Settings::statsUpdateBestHand(7u << 24, {51, 12, 25, 38, 28});
        // Starts from the loaded profile and changes four fields, so that name and avatar keep
        // their stored values.
        poker::PlayerInfo human = players()->loadHumanPlayerInfo();
        human.cash = 52'000;
        human.level = 7;
        human.score = 33;
        human.scoreNextLevel = 90;
        players()->save(human);
        // Read back instead of copied from human, so later comparisons are with what the store
        // really returns.
        progressed = players()->loadHumanPlayerInfo();
    }
    static poker::PlayersBuilder* players() { return poker::PlayersBuilder::getInstance(); }
    // For use after seed(): its numbers are the ones written there and must change with them.
    void expectUnchanged() const {
        EXPECT_EQ(Settings::statsHandsPlayed(), 40);
        EXPECT_EQ(Settings::statsHandsWon(), 9);
        EXPECT_EQ(Settings::statsLargestPot(), 18'446'744'073'709'551'615ull);
        EXPECT_EQ(Settings::statsHighestChipsLevel(), 75'000u);
        EXPECT_EQ(Settings::statsBestHandValue(), 7u << 24);
        EXPECT_EQ(Settings::statsBestHand(), (std::vector<int>{51, 12, 25, 38, 28}));
        EXPECT_EQ(players()->loadHumanPlayerInfo(), progressed);
    }
    void expectReset() const {
        EXPECT_EQ(Settings::statsHandsPlayed(), 0);
        EXPECT_EQ(Settings::statsHandsWon(), 0);
        EXPECT_EQ(Settings::statsLargestPot(), 0u);
        EXPECT_EQ(Settings::statsHighestChipsLevel(), 0u);
        EXPECT_EQ(Settings::statsBestHandValue(), 0u);
        EXPECT_TRUE(Settings::statsBestHand().empty());
        const poker::PlayerInfo human = players()->loadHumanPlayerInfo();
        // The starting profile: these are set values, not zeros, so a profile that was just
        // blanked would fail here.
        EXPECT_EQ(human.cash, 1000u);
        EXPECT_EQ(human.level, 1);
        EXPECT_EQ(human.score, 0);
        EXPECT_EQ(human.scoreNextLevel, 15);
        EXPECT_EQ(human.name, progressed.name);
        EXPECT_EQ(human.avatar, progressed.avatar);
    }
    // Works for direct children of the background, whose positions are in its coordinates.
    stage::Vec2 onScreen(const DialogResetStats& dialog, const stage::Node* child) const {
        return dialog.getBackground()->convertToWorldSpace(child->getPosition());
    }
    poker::PlayerInfo progressed;
};

TEST_F(ResetStatsTest, TheQuestionAndItsTwoButtons) {
    stage::Ref<DialogResetStats> dialog = DialogResetStats::create(parent.get());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getNoButton()->getPosition(), layout::NO_AT);
    EXPECT_EQ(dialog->getYesButton()->getPosition(), layout::YES_AT);
    EXPECT_EQ(dialog->getNoButton()->getTitleForState(stage::ControlState::Normal), layout::NO);
    EXPECT_EQ(dialog->getYesButton()->getTitleForState(stage::ControlState::Normal), layout::YES);
    // The message has no getter, so it is looked up by its height in the box; finding exactly one
    // label there makes message[0] the right one.
    std::vector<stage::BitmapLabel*> message = labelsAt(*dialog, layout::MESSAGE_AT.y);
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0]->getString(), layout::MESSAGE);
    EXPECT_EQ(message[0]->getPosition().x, layout::MESSAGE_AT.x);
    // The scale may shrink to fit the width but never grows past the layout's. The 0.01 allows for
    // rounding when width and scale are multiplied.
    EXPECT_LE(message[0]->getScale(), layout::MESSAGE_SCALE);
    EXPECT_LE(message[0]->getContentSize().width * message[0]->getScale(), layout::MESSAGE_WIDTH + 0.01f);
    // The message keeps its own two lines and stays clear of the buttons below it.
    EXPECT_FLOAT_EQ(message[0]->getContentSize().height, 2.0f * message[0]->getFont()->lineHeight());
    // The position is the label's middle, so its lower edge is half the scaled height below; the
    // top edge of Yes is worked out the same way.
    const float messageBottom = layout::MESSAGE_AT.y - message[0]->getContentSize().height * message[0]->getScale() * 0.5f;
    const stage::ControlButton* yes = dialog->getYesButton();
    EXPECT_GT(messageBottom, yes->getPosition().y + yes->getContentSize().height * 0.5f);
}

TEST_F(ResetStatsTest, OnlyYesResetsEverything) {
    enum class Answer { Yes, No, BackKey, TapOutside, Cross };
    // The code counts only in rows where the listener is told; in the others it is a filler.
    const struct Case {
        const char* name;
        Answer answer;
        bool told;  // whether the listener hears of it
        int code;
        int clicks;
        bool reset;
    } cases[] = {
        {"Yes", Answer::Yes, true, 1, 1, true},
        {"No", Answer::No, true, 0, 1, false},
        {"the back key", Answer::BackKey, true, 0, 0, false},
        {"a tap outside the box", Answer::TapOutside, false, 0, 0, false},
        {"a tap where a big dialog's cross would be", Answer::Cross, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Yes round leaves the stores reset, so each round fills them again.
        seed();
        RecordingListener listener(parent.get());
        stage::Ref<DialogResetStats> dialog = DialogResetStats::create(parent.get());
        dialog->setListener(&listener);
        dialog->show();
        frames(kSettle);
        // Clicks add up over the rounds, so each round looks at the difference.
        const int clicksBefore = clicks();
        switch (c.answer) {
            case Answer::Yes: backend.tap(onScreen(*dialog, dialog->getYesButton())); break;
            case Answer::No: backend.tap(onScreen(*dialog, dialog->getNoButton())); break;
            case Answer::BackKey: backend.backKey(); break;
            case Answer::TapOutside: backend.tap(stage::Vec2(10.0f, 10.0f)); break;
            // The cross still has a position in this dialog, but a tap there gives neither a click
            // nor an answer.
            case Answer::Cross: backend.tap(onScreen(*dialog, dialog->getCrossButton())); break;
        }
        frames(kSettle);
        EXPECT_EQ(clicks() - clicksBefore, c.clicks);
        // A fatal check, because the next one reads the first entry.
        ASSERT_EQ(listener.told.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(listener.told[0].code, c.code);
        }
        if (c.reset) {
            expectReset();
        } else {
            expectUnchanged();
        }
        // These dialogs are still open. Each is closed here so that the next can show, and before
        // the listener whose address it holds goes out of scope.
        if (!c.told) {
            dialog->dismiss(0);
            frames(kSettle);
        }
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(ResetStatsTest, ATapOnNoWhileYesClosesChangesNothingMore) {
    RecordingListener listener(parent.get());
    stage::Ref<DialogResetStats> dialog = DialogResetStats::create(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    backend.tap(onScreen(*dialog, dialog->getYesButton()));
    // One frame lets Yes take effect while the dialog is still closing, so the second tap meets a
    // No button that is on its way out.
    frame();
    backend.tap(onScreen(*dialog, dialog->getNoButton()));
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 1);
    // The tap on No makes no click either, so it was ignored as a whole and not just left
    // unreported.
    EXPECT_EQ(clicks(), 1);
    expectReset();
}

TEST_F(ResetStatsTest, RefusedOverAnotherGameDialogAndNothingIsReset) {
    RecordingListener listener(parent.get());
    // A plain dialog is enough here: what matters is that the layer already shows one.
    stage::Ref<poker::BaseDialog> settings = poker::BaseDialog::create(parent.get(), poker::DIALOG_BIG);
    settings->show();
    frames(kSettle);
    stage::Ref<DialogResetStats> dialog = DialogResetStats::create(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // The declined dialog can still work out a place for its Yes button; a tap there must reach no
    // button of a dialog that is not on the layer.
    backend.tap(onScreen(*dialog, dialog->getYesButton()));
    frames(kSettle);
    EXPECT_TRUE(listener.told.empty());
    expectUnchanged();
}

}  // namespace
