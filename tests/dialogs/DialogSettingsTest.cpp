/*
 * Operates the settings dialog by taps at the places its layout tables give, then compares the
 * switches, the picker and the opened sub-dialogs with the stored settings and the recorded audio
 * calls. The stored values are read when the dialog is created, so tests set them first. Switches
 * write back at the tap, the player count only once the dialog has closed. A sub-dialog is a child
 * of the settings dialog, which stays open beneath it but takes no input until the child has gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoredDialogFixture.h"
#include "dialogs/DialogCardBacks.h"
#include "dialogs/DialogCardStyle.h"
#include "dialogs/DialogChangeAvatar.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogResetStats.h"
#include "dialogs/DialogSettings.h"
#include "dialogs/DialogStakes.h"
#include "profile/Settings.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/MenuItemToggle.h"
#include "widgets/NumberPickerHor.h"

namespace {

using poker::DialogSettings;
using poker::NumberPickerHor;
namespace layout = poker::settings_layout;
using Kind = stage::AudioCall::Kind;

class DialogSettingsTest : public StoredDialogTest {
protected:
    // No Ref is held here, so the pointer is good only while the dialog is open. Tests that look
    // at a dialog after closing it hold a Ref of their own.
    DialogSettings* open() {
        DialogSettings* dialog = DialogSettings::create(parent.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog) showSettled(dialog);
        return dialog;
    }
    // The place comes from the layout table, not from the button node, so a tap that works also
    // shows that the button stands where the table says.
    void tapButton(DialogSettings* dialog, layout::SettingsButton button) {
        tapAt(onScreen(dialog, dialog->placeOf(layout::BUTTONS[button].place)));
    }
    void tapToggle(DialogSettings* dialog, layout::SettingsToggle toggle) {
        tapAt(toggleOnScreen(dialog, layout::TOGGLES[toggle].offset));
    }
    // A touch at handle position x of the picker's scale, held and let go there.
    void pressPicker(NumberPickerHor* picker, float x) {
        // x is in the scale's own coordinates, and the conversion takes in the picker's position
        // and its 0.8 scaling. Half the height keeps the touch in the middle of the bar.
        const stage::Vec2 at =
            picker->getScale()->convertToWorldSpace(stage::Vec2(x, picker->getScale()->getContentSize().height * 0.5f));
        // The frame between down and up lets the picker see a held touch before the release.
        backend.touchDown(1, at);
        frame();
        backend.touchUp(1, at);
        frame();
    }
    // The game dialogs shown on top of `dialog`.
    static std::vector<poker::BaseDialog*> subDialogs(DialogSettings* dialog) {
        // Looks at direct children only. The dialog's other children, its background for instance,
        // fail the cast and are passed over.
        std::vector<poker::BaseDialog*> found;
        for (stage::Node* child : dialog->getChildren()) {
            if (auto* sub = dynamic_cast<poker::BaseDialog*>(child)) found.push_back(sub);
        }
        return found;
    }
};

TEST_F(DialogSettingsTest, TheSixButtonsSitInTwoRowsOfThree) {
    DialogSettings* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The expected grid: columns at 160, 360 and 560, rows at 70 and 140. It is written out here
    // instead of being read from the layout, so a change to the layout shows up.
    const struct {
        layout::SettingsButton button;
        const char* title;
        stage::Vec2 at;
    } cases[] = {
        {layout::NICK_NAME, "Nick name", {160.0f, 70.0f}},    {layout::CARD_BACKS, "Card backs", {360.0f, 70.0f}},
        {layout::CARD_STYLE, "Card style", {560.0f, 70.0f}},  {layout::RESET_STATS, "Reset stats", {160.0f, 140.0f}},
        {layout::AVATARS, "Avatars", {360.0f, 140.0f}},       {layout::STAKES_SPEED, "Stakes/Speed", {560.0f, 140.0f}},
    };
    // The height of a caption known to fit on one line, used below to tell whether a caption was
    // wrapped.
    const float oneLine = stage::BitmapLabel::create("Avatars", poker::dialog_layout::BUTTON_FONT)->getContentSize().height;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        stage::ControlButton* button = dialog->getButton(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParent(), dialog->getBackground());
        EXPECT_EQ(button->getPosition(), c.at);
        // The button hands out its title as a general node, so it has to be cast before its text
        // can be read.
        auto* label = dynamic_cast<stage::BitmapLabel*>(button->getTitleLabelForState(stage::ControlState::Normal));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.title);
        // 0.7, or less for a caption that would not fit the button on one line.
        EXPECT_LE(label->getScale(), 0.7f);
        // "Stakes/Speed" is the one caption allowed to shrink further to fit its button.
        if (c.button != layout::STAKES_SPEED) {
            EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
        }
        EXPECT_LE(label->getContentSize().width * label->getScale(), poker::dialog_layout::BUTTON_LABEL_WIDTH + 0.5f);
        // Both heights are without scale, so they are equal exactly when the caption takes one
        // line, however much it was shrunk.
        EXPECT_EQ(label->getContentSize().height, oneLine);
    }
    EXPECT_TRUE(dialog->getCrossButton()->isVisible());
    // Unlike the nickname dialog, this one may open while another dialog is on its parent.
    EXPECT_FALSE(dialog->isShowOnlyIfAlone());
}

TEST_F(DialogSettingsTest, TogglesShowTheStoredSwitches) {
    // Over the four rows each switch appears both on and off, so a toggle stuck at either side
    // fails somewhere.
    const struct {
        bool noTimer, autoRefill, sfx, handName, winChance, showAllHands;
    } cases[] = {{false, false, true, true, false, false}, {true, true, false, false, true, true},
                 {true, false, false, true, true, false}, {false, true, true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noTimer << c.autoRefill << c.sfx << c.handName << c.winChance
                                        << c.showAllHands);
        Settings::setNoTimer(c.noTimer);
        Settings::setAutoRefill(c.autoRefill);
        Settings::setSFX(c.sfx);
        Settings::setHandName(c.handName);
        Settings::setWinChance(c.winChance);
        Settings::setShowAllHands(c.showAllHands);
        // Created after the settings are written, since a dialog shows the values it finds at
        // creation. It is never shown, so nothing has to be closed between the rows.
        stage::Ref<DialogSettings> dialog = DialogSettings::create(parent.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getToggle(layout::NO_TIMER)->getSelectedIndex(), c.noTimer ? 1 : 0);
        EXPECT_EQ(dialog->getToggle(layout::AUTO_REFILL)->getSelectedIndex(), c.autoRefill ? 1 : 0);
        EXPECT_EQ(dialog->getToggle(layout::SOUND)->getSelectedIndex(), c.sfx ? 1 : 0);
        EXPECT_EQ(dialog->getToggle(layout::HAND_NAME)->getSelectedIndex(), c.handName ? 1 : 0);
        EXPECT_EQ(dialog->getToggle(layout::WIN_CHANCE)->getSelectedIndex(), c.winChance ? 1 : 0);
        EXPECT_EQ(dialog->getToggle(layout::SHOW_ALL_HANDS)->getSelectedIndex(), c.showAllHands ? 1 : 0);
    }
}

TEST_F(DialogSettingsTest, ATappedSwitchIsStoredAtOnceAndClicksAfterwards) {
    // Pairs each toggle with a reader for its setting. The sound switch is left out because
    // turning it off silences the click that is counted here; it has its own test.
    const struct {
        layout::SettingsToggle toggle;
        std::function<bool()> stored;
    } cases[] = {
        {layout::NO_TIMER, [] { return Settings::isNoTimer(); }},
        {layout::AUTO_REFILL, [] { return Settings::isAutoRefill(); }},
        {layout::HAND_NAME, [] { return Settings::isHandName(); }},
        {layout::WIN_CHANCE, [] { return Settings::isWinChance(); }},
        {layout::SHOW_ALL_HANDS, [] { return Settings::isShowAllHands(); }},
    };
    DialogSettings* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(layout::TOGGLES[c.toggle].title);
        // Each round works from the value it finds, so it does not depend on the defaults. The
        // first tap flips the value and the second puts it back, which leaves the settings
        // unchanged for the next round.
        const bool before = c.stored();
        const int clicksBefore = clicks();
        tapToggle(dialog, c.toggle);
        EXPECT_EQ(c.stored(), !before);
        EXPECT_EQ(dialog->getToggle(c.toggle)->getSelectedIndex(), before ? 0 : 1);
        // A switch clicks once whichever way it goes, as long as sound is on.
        EXPECT_EQ(clicks(), clicksBefore + 1);
        tapToggle(dialog, c.toggle);
        EXPECT_EQ(c.stored(), before);
    }
    // Nothing else was touched.
    EXPECT_TRUE(Settings::isSFX());
    EXPECT_TRUE(Settings::isMusic());
}

TEST_F(DialogSettingsTest, TheSoundSwitchTurnsMusicAndEffectsTogether) {
    struct Case {
        const char* name;
        bool musicStartedBefore;
        Kind musicCallWhenBackOn;
    } cases[] = {
        {"music never started: it starts", false, Kind::PlayMusic},
        {"music started: it resumes", true, Kind::ResumeMusic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are on at the start, so the first tap is the one that turns sound off.
        Settings::setSFX(true);
        Settings::setMusic(true);
        stage::Audio::shared().stopMusic();
        // Together with the stop above, this puts the player back to a state in which the music
        // was never started, whatever the previous round left behind. playBg() then starts it only
        // for the case that wants it running.
        SFX::playingBg = false;
        if (c.musicStartedBefore) SFX::playBg();
        stage::Ref<DialogSettings> dialog = DialogSettings::create(parent.get());
        ASSERT_TRUE(dialog);
        showSettled(dialog.get());
        // Forgets the calls made so far, so that the counts below hold only what the taps cause.
        sound->clear();

        tapToggle(dialog.get(), layout::SOUND);
        EXPECT_EQ(dialog->getToggle(layout::SOUND)->getSelectedIndex(), 0);
        EXPECT_FALSE(Settings::isSFX());
        EXPECT_FALSE(Settings::isMusic());
        EXPECT_FALSE(stage::Audio::shared().isMusicPlaying());
        // Music that never started is not paused, so no call is expected in that case.
        EXPECT_EQ(sound->count(Kind::PauseMusic), c.musicStartedBefore ? 1u : 0u);
        EXPECT_EQ(clicks(), 0);  // the click comes after the switch: silent

        // The record is emptied again, so the calls for switching on are counted apart from those
        // for switching off.
        sound->clear();
        tapToggle(dialog.get(), layout::SOUND);
        EXPECT_TRUE(Settings::isSFX());
        EXPECT_TRUE(Settings::isMusic());
        EXPECT_TRUE(stage::Audio::shared().isMusicPlaying());
        EXPECT_EQ(sound->count(c.musicCallWhenBackOn), 1u);
        // The sum shows that the other call was not made as well: music is either started or
        // resumed, never both.
        EXPECT_EQ(sound->count(Kind::PlayMusic) + sound->count(Kind::ResumeMusic), 1u);
        EXPECT_EQ(clicks(), 1);
        dialog->dismiss(0);
        frames(kSettle);
    }
}

TEST_F(DialogSettingsTest, ThePlayersLabelFollowsThePickerAndTheCountIsStoredOnLeaving) {
    // The handle position becomes a count by truncation, never by rounding. At 100, 7 x 100 / 395
    // is 1.77, cut to 1, which gives 3. At 394, just short of the end, it is 6.98, cut to 6, which
    // gives 8 and not 9. At 15 the result is 0, so the count is the minimum, 2.
    struct Case {
        int stored;
        float handleX;
        int picked;
    } cases[] = {
        {9, 15.0f, 2},   {2, 400.0f, 9},  {9, 200.0f, 5},  // 2 + truncate(7 x 200 / 395)
        {5, 100.0f, 3},  {4, 394.0f, 8},  {9, 60.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", handle at " << c.handleX);
        // Differs from the picked value in every row, so a count that was not stored on leaving
        // cannot pass unnoticed.
        Settings::setMaxPlayers(c.stored);
        RecordingListener listener(parent.get());
        stage::Ref<DialogSettings> dialog = DialogSettings::create(parent.get());
        ASSERT_TRUE(dialog);
        NumberPickerHor* picker = dialog->getPlayersPicker();
        EXPECT_TRUE(picker->linear);
        EXPECT_EQ(picker->getMinValue(), 2u);
        EXPECT_EQ(picker->getMaxValue(), 9u);
        EXPECT_EQ(picker->getPosition(), stage::Vec2(310.0f, 185.0f));
        // The picker's own getScale() returns the node of its bar and hides the one inherited from
        // Node, so the scaling factor has to be asked for by the qualified name.
        EXPECT_FLOAT_EQ(picker->stage::Node::getScale(), 0.8f);
        EXPECT_EQ(dialog->getPlayersLabel()->getString(), "Max. players: " + std::to_string(c.stored));
        dialog->setListener(&listener);
        showSettled(dialog.get());

        pressPicker(picker, c.handleX);
        EXPECT_EQ(picker->getValue(), static_cast<unsigned long long>(c.picked));
        EXPECT_EQ(dialog->getPlayersLabel()->getString(), "Max. players: " + std::to_string(c.picked));
        EXPECT_EQ(Settings::getMaxPlayers(), c.stored);  // not before the dialog has gone
        // Even the back key, which reports code 0, keeps the picked count: leaving is not a cancel
        // here.
        backend.backKey();
        frames(kSettle);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, 0);
        EXPECT_EQ(Settings::getMaxPlayers(), c.picked);
    }
}

TEST_F(DialogSettingsTest, EachButtonOpensItsDialogOnTopOfTheSettings) {
    // The type of the opened dialog is what tells the buttons apart, so every entry tests for its
    // own class with a cast that gives null for the others.
    const struct {
        layout::SettingsButton button;
        std::function<bool(poker::BaseDialog*)> isExpected;
    } cases[] = {
        {layout::NICK_NAME, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogNickName*>(d) != nullptr; }},
        {layout::CARD_STYLE, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogCardStyle*>(d) != nullptr; }},
        {layout::CARD_BACKS, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogCardBacks*>(d) != nullptr; }},
        {layout::AVATARS, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogChangeAvatar*>(d) != nullptr; }},
        {layout::STAKES_SPEED, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogStakes*>(d) != nullptr; }},
        {layout::RESET_STATS, [](poker::BaseDialog* d) { return dynamic_cast<poker::DialogResetStats*>(d) != nullptr; }},
    };
    // All six buttons are tried on this one dialog, so each sub-dialog must close fully and give
    // control back before the next tap can work.
    DialogSettings* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(layout::BUTTONS[c.button].title);
        const int clicksBefore = clicks();
        tapButton(dialog, c.button);
        frames(kSettle);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        const std::vector<poker::BaseDialog*> subs = subDialogs(dialog);
        // Exactly one, so a tap does not open a dialog twice; it also makes the uses of subs[0]
        // below valid.
        ASSERT_EQ(subs.size(), 1u);
        EXPECT_TRUE(c.isExpected(subs[0]));
        EXPECT_EQ(subs[0]->getParentLayer(), dialog);
        // The sub-dialogs store their own results, so the settings dialog does not ask to be told
        // about their closing.
        EXPECT_EQ(subs[0]->getListener(), nullptr);
        EXPECT_EQ(subs[0]->getState(), zq::ZQBaseDialog::State::Shown);
        // The settings dialog stays open beneath and does not react meanwhile.
        EXPECT_FALSE(dialog->getButton(c.button)->isTouchEnabled());
        // One back key closes the sub-dialog alone. The checks after it make sure that the
        // settings dialog is still on its parent and takes touches again.
        backend.backKey();
        frames(kSettle);
        EXPECT_TRUE(subDialogs(dialog).empty());
        EXPECT_EQ(dialog->getParent(), parent.get());
        EXPECT_TRUE(dialog->getButton(c.button)->isTouchEnabled());
    }
}

TEST_F(DialogSettingsTest, ThePlayersPickerTakesNoTouchUnderASubDialog) {
    // Starts at 9 so that a touch getting through is visible: position 60 gives 2 + truncate(7 x
    // 60 / 395), which is 3.
    Settings::setMaxPlayers(9);
    DialogSettings* dialog = open();
    ASSERT_NE(dialog, nullptr);
    NumberPickerHor* picker = dialog->getPlayersPicker();
    tapButton(dialog, layout::STAKES_SPEED);
    frames(kSettle);
    const std::vector<poker::BaseDialog*> subs = subDialogs(dialog);
    ASSERT_EQ(subs.size(), 1u);
    auto* stakes = dynamic_cast<poker::DialogStakes*>(subs[0]);
    ASSERT_NE(stakes, nullptr);
    // Where the settings' picker lies under the stakes box: the stakes dialog lets such
    // touches through, and the stakes picker (registered later) overlaps it here.
    const float x = 60.0f;
    const stage::Vec2 at =
        picker->getScale()->convertToWorldSpace(stage::Vec2(x, picker->getScale()->getContentSize().height * 0.5f));
    // Guards the setup: if the layouts moved apart, the touch would miss the stakes box and the
    // test would show nothing about covered pickers.
    ASSERT_TRUE(stakes->getBackground()->getBoundingBox().contains(at));
    pressPicker(picker, x);
    EXPECT_EQ(picker->getValue(), 9u);
    EXPECT_EQ(dialog->getPlayersLabel()->getString(), "Max. players: 9");

    backend.backKey();
    frames(kSettle);
    ASSERT_TRUE(subDialogs(dialog).empty());
    // The same touch works once the stakes dialog has gone, which shows that the first one failed
    // because the picker was covered and not because it missed.
    pressPicker(picker, x);
    EXPECT_EQ(picker->getValue(), 3u);
}

}  // namespace
