/*
 * Drives the game's dialogs as a player would: a dialog is created on a parent, shown, given
 * kSettle frames to finish its transition, and then tapped or sent the back key through the test
 * backend. Results are read from three records: the listener's codes, the dialog's list of senders
 * and its toggle states. Dialogs that are inspected after closing are held in a stage::Ref,
 * because the parent lets go of them. The first tests cover the look and the builders along with
 * single-dialog input, the last ones what happens when two dialogs meet.
 */
#include "GameDialogFixture.h"

#include <gtest/gtest.h>

#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/Menu.h"
#include "stage/ui/MenuItemImage.h"

namespace {

using poker::BaseDialog;
using poker::DialogSize;
namespace layout = poker::dialog_layout;

// Sizes outside the enum, here 7 and -1, must fall back to DIALOG_CUSTOM and not index past a
// table. A custom dialog still has a background node and a cross, but the node has no size and no
// texture.
TEST_F(GameDialogTest, EachSizeHasItsBackgroundAndCrossPlace) {
    struct Case {
        int size;
        DialogSize expected;
        stage::Size background;
        // In the background's own coordinates, counted from its lower left corner. For the 720 x
        // 420 box, (685, 383) is 35 from the right edge and 37 from the top.
        stage::Vec2 cross;
    } cases[] = {
        {0, poker::DIALOG_SMALL, {570.0f, 340.0f}, {535.0f, 305.0f}},
        {1, poker::DIALOG_BIG, {720.0f, 420.0f}, {685.0f, 383.0f}},
        {2, poker::DIALOG_BIG2, {980.0f, 580.0f}, {940.0f, 540.0f}},
        {3, poker::DIALOG_CUSTOM, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {7, poker::DIALOG_CUSTOM, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {-1, poker::DIALOG_CUSTOM, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        BaseDialog* dialog = BaseDialog::create(parent.get(), static_cast<DialogSize>(c.size));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDialogSize(), c.expected);
        EXPECT_EQ(dialog->getBox(), dialog->getBackground());
        EXPECT_EQ(dialog->getBackground()->getContentSize(), c.background);
        // Both sides are booleans: a texture must be there for the three fixed sizes and must be
        // absent for a custom one.
        EXPECT_EQ(dialog->getBackground()->getTexture() != nullptr, c.expected != poker::DIALOG_CUSTOM);
        stage::ControlButton* cross = dialog->getCrossButton();
        EXPECT_EQ(cross->getParent(), dialog->getBackground());
        EXPECT_EQ(cross->getPosition(), c.cross);
        EXPECT_FALSE(cross->isVisible());
        EXPECT_FALSE(cross->isZoomOnTouchDown());
        EXPECT_EQ(cross->getContentSize(), stage::Size(56.0f, 56.0f));
        EXPECT_FALSE(dialog->isShowOnlyIfAlone());
        EXPECT_EQ(dialog->getDimOpacity(), 160);
        EXPECT_EQ(dialog->getTransition(), zq::ZQBaseDialog::TransitionScale);
        EXPECT_EQ(dialog->getListener(), nullptr);
    }
}

// The cross counts as a button: it makes one click, appears among the senders and closes with code
// 0. The back key gives the same code without the click, as the next test shows.
TEST_F(GameDialogTest, TheShownCrossClicksAndClosesWithZero) {
    RecordingListener listener(parent.get());
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    dialog->setListener(&listener);
    dialog->setCrossShown(true);
    dialog->show();
    // The opening transition has to finish before the tap, so that the button is in its final
    // place and takes touches.
    frames(kSettle);
    backend.tap(dialog->onScreen(dialog->getCrossButton()));
    frames(kSettle);
    EXPECT_EQ(clicks(), 1);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(dialog->senders, std::vector<stage::Node*>{dialog->getCrossButton()});
}

// The cross is hidden unless setCrossShown is called. Its place still lies inside the box, so a
// tap there closes nothing and passes on to the probe underneath.
TEST_F(GameDialogTest, ASmallDialogsHiddenCrossTakesNoTapButTheBackKeyCloses) {
    RecordingListener listener(parent.get());
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_SMALL);
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    backend.tap(dialog->onScreen(dialog->getCrossButton()));
    frames(kSettle);
    EXPECT_TRUE(dialog->senders.empty());
    EXPECT_EQ(probe.began, 1);  // inside the box, so let through, and nothing took it
    backend.backKey();
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(GameDialogTest, TheTextButtonIsTheGamesLook) {
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_SMALL);
    stage::ControlButton* no = dialog->no;
    EXPECT_EQ(no->getParent(), dialog->getBackground());
    EXPECT_EQ(no->getPosition(), RecordingDialog::kNoAt);
    EXPECT_EQ(no->getContentSize(), stage::Size(196.0f, 60.0f));
    EXPECT_FALSE(no->isZoomOnTouchDown());
    // The null check comes first because the comparison below would also pass with no pressed
    // picture at all.
    EXPECT_NE(no->getBackgroundForState(stage::ControlState::Highlighted), nullptr);
    EXPECT_NE(no->getBackgroundForState(stage::ControlState::Highlighted), no->getBackgroundForState(stage::ControlState::Normal));
    const struct {
        stage::ControlState state;
        const char* font;
    } labels[] = {{stage::ControlState::Normal, layout::BUTTON_FONT},
                  {stage::ControlState::Highlighted, layout::BUTTON_PRESSED_FONT}};
    // Each state has a label of its own, so the pressed look is a different font and not a tint.
    // Text, scale and width must match, or the title would jump when the button is pressed.
    for (const auto& l : labels) {
        auto* label = dynamic_cast<stage::BitmapLabel*>(no->getTitleLabelForState(l.state));
        ASSERT_NE(label, nullptr) << l.font;
        EXPECT_EQ(label->getString(), "No");
        EXPECT_EQ(label->getFontFile(), l.font);
        EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
        // 170 on the button: in the label's own units, 170 / 0.8.
        EXPECT_FLOAT_EQ(label->getWidth() * label->getScale(), layout::BUTTON_LABEL_WIDTH);
        EXPECT_EQ(label->getAlignment(), stage::TextAlign::Center);
    }
}

TEST_F(GameDialogTest, ButtonsReportThemselvesAndTheFirstOfTwoCloses) {
    RecordingListener listener(parent.get());
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_SMALL);
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    backend.tap(dialog->onScreen(dialog->yes));
    // One frame is enough to begin the dismissal but not to finish it. The inputs that follow
    // arrive while the dialog is still on its parent, which is the case under test.
    frame();
    // "Yes" has begun the dismissal: "No", the back key and the cross do nothing more.
    EXPECT_FALSE(dialog->no->isTouchEnabled());
    EXPECT_FALSE(dialog->getCrossButton()->isTouchEnabled());
    backend.tap(dialog->onScreen(dialog->no));
    frame();
    backend.backKey();
    frames(kSettle);
    EXPECT_EQ(dialog->senders, std::vector<stage::Node*>{dialog->yes});
    ASSERT_EQ(listener.told.size(), 1u);
    // Code 1 belongs to "Yes". A later input that got through would add a second entry or a code
    // of 0.
    EXPECT_EQ(listener.told[0].code, 1);
    // The closing dialog also swallows the back key; if it reached the parent, one press too many
    // could act on the screen behind.
    EXPECT_EQ(parent->backKeys, 0);
}

TEST_F(GameDialogTest, TheToggleIsACheckBoxWithItsCaptionThatFlipsBeforeItsHandler) {
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    stage::MenuItemToggle* toggle = dialog->toggle;
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->getItemCount(), 2u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    // The toggle shows one of its two items at a time, so each needs its own caption or the text
    // would vanish on a flip.
    for (int i = 0; i < 2; ++i) {
        auto* item = dynamic_cast<stage::MenuItemImage*>(toggle->getItem(i));
        ASSERT_NE(item, nullptr);
        stage::BitmapLabel* caption = nullptr;
        for (stage::Node* child : item->getChildren()) {
            if (auto* label = dynamic_cast<stage::BitmapLabel*>(child)) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Sound effects");
        EXPECT_EQ(caption->getFontFile(), layout::TOGGLE_FONT);
        // Anchored at the middle of its left edge, the caption starts at x = 49 and is centred on
        // y = 22, however long the text is.
        EXPECT_EQ(caption->getAnchorPoint(), stage::Vec2(0.0f, 0.5f));
        EXPECT_EQ(caption->getPosition(), stage::Vec2(44.0f + 5.0f, 22.0f));
        EXPECT_FLOAT_EQ(caption->getScale(), 0.6f);
    }
    // The flag picks the starting item: index 0 is off and index 1 is on.
    EXPECT_EQ(dialog->createToggle("On", true)->getSelectedIndex(), 1);
    // The menu counts offsets from the design centre: (512, 300) + (-200, 0) in the background.
    ASSERT_NE(dynamic_cast<stage::Menu*>(toggle->getParent()), nullptr);
    EXPECT_EQ(toggle->getParent()->getParent(), dialog->getBackground());

    dialog->show();
    frames(kSettle);
    backend.tap(dialog->toggleOnScreen());
    frame();
    backend.tap(dialog->toggleOnScreen());
    frame();
    // The toggle starts at 0. Its handler reads the index after the flip, so two taps record 1 and
    // then 0; a handler called before the flip would record 0 and then 1.
    EXPECT_EQ(dialog->toggleStates, (std::vector<int>{1, 0}));
}

TEST_F(GameDialogTest, BuildersPlaceLabelsAndTitleOnTheBackground) {
    stage::Ref<RecordingDialog> dialog = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    stage::BitmapLabel* title = dialog->createTitle("Enter your nick name");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), dialog->getBackground());
    // The title is centred across the box: 360 is half of the 720 width.
    EXPECT_EQ(title->getPosition(), stage::Vec2(360.0f, 290.0f));
    EXPECT_EQ(title->getFontFile(), layout::TEXT_FONT);
    BaseDialog::LabelOptions options;
    options.text = "Reset statistics?";
    options.position = {285.0f, 185.0f};
    options.scale = 0.8f;
    options.width = 450.0f;
    options.align = stage::TextAlign::Center;
    stage::BitmapLabel* message = dialog->createLabel(options);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getPosition(), options.position);
    EXPECT_FLOAT_EQ(message->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(message->getWidth(), 450.0f);
    // A font that can't be loaded must give null and leave no half-built label behind, so the
    // children are counted before and after.
    options.font = "fonts/missing.fnt";
    const std::size_t children = dialog->getBackground()->getChildrenCount();
    EXPECT_EQ(dialog->createLabel(options), nullptr);
    EXPECT_EQ(dialog->getBackground()->getChildrenCount(), children);
}

// --- The alone rule ----------------------------------------------------------------------

TEST_F(GameDialogTest, ADialogShownOnlyWhenAloneStaysAwayFromAParentWithAGameDialog) {
    // The rule has two conditions: the second dialog is marked alone, and the parent already holds
    // a game dialog. Only the row with both is refused; a plain ZQBaseDialog doesn't count as a
    // game dialog.
    struct Case {
        const char* name;
        bool firstIsGameDialog;
        bool secondAlone;
        bool secondShown;
    } cases[] = {
        {"alone after a game dialog", true, true, false},
        {"unmarked after a game dialog", true, false, true},
        {"alone after a framework dialog", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent keeps the first dialog while it is shown, so a raw pointer will do until it
        // is dismissed; it isn't used after that. The cast gives both branches one type.
        zq::ZQBaseDialog* first = c.firstIsGameDialog
                                      ? static_cast<zq::ZQBaseDialog*>(RecordingDialog::create(parent.get(), poker::DIALOG_BIG))
                                      : zq::ZQBaseDialog::create(parent.get(), stage::Sprite::create());
        first->show();
        frames(kSettle);
        RecordingListener listener(parent.get());
        stage::Ref<RecordingDialog> second = RecordingDialog::create(parent.get(), poker::DIALOG_SMALL, c.secondAlone);
        second->setListener(&listener);
        second->show();
        frames(kSettle);
        // A refused dialog is neither attached to the parent nor in the Shown state. Both are
        // checked, since one without the other would leave it half open.
        EXPECT_EQ(second->getParent() == parent.get(), c.secondShown);
        EXPECT_EQ(second->getState() == zq::ZQBaseDialog::State::Shown, c.secondShown);
        // In the refused case this dismisses a dialog that was never shown. It must do nothing,
        // and the listener must hear nothing.
        second->dismiss(0);
        first->dismiss(0);
        frames(kSettle);
        EXPECT_EQ(listener.told.size(), c.secondShown ? 1u : 0u);
        // A count above 1 would mean that a refused or finished show had left a reference behind.
        EXPECT_EQ(second->referenceCount(), 1u);  // only the test holds it now
        // The next row needs an empty parent, so a leftover child stops the test here.
        ASSERT_EQ(parent->getChildrenCount(), 0u);
    }
}

// The outer dialog is a game dialog, but it is the inner one's parent and not one of that parent's
// children, so it doesn't stand in the way of the alone rule.
TEST_F(GameDialogTest, ASubDialogLooksOnlyAtItsParentDialogsChildren) {
    stage::Ref<RecordingDialog> outer = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    outer->show();
    frames(kSettle);
    stage::Ref<RecordingDialog> inner = RecordingDialog::create(outer.get(), poker::DIALOG_SMALL, /*alone=*/true);
    inner->show();
    frames(kSettle);
    EXPECT_EQ(inner->getParent(), outer.get());
    EXPECT_EQ(inner->getState(), zq::ZQBaseDialog::State::Shown);
}

TEST_F(GameDialogTest, TheDialogUnderASubDialogDoesNotReactUntilItHasGone) {
    stage::Ref<RecordingDialog> outer = RecordingDialog::create(parent.get(), poker::DIALOG_BIG2);
    outer->setCrossShown(true);
    outer->show();
    frames(kSettle);
    stage::Ref<RecordingDialog> inner = RecordingDialog::create(outer.get(), poker::DIALOG_SMALL);
    inner->show();
    // Checked before any frame has run: the outer dialog is shut off by show() itself, leaving no
    // gap in which it could still react during the transition.
    EXPECT_FALSE(outer->yes->isTouchEnabled());
    EXPECT_FALSE(outer->getCrossButton()->isTouchEnabled());
    EXPECT_FALSE(outer->isBackKeyEnabled());
    frames(kSettle);
    // The outer toggle lies under the inner box, where the inner dialog lets touches through.
    const stage::Vec2 toggleAt = outer->toggleOnScreen();
    // Makes sure the tap really lands inside the inner box. Outside it, the tap would test another
    // rule.
    ASSERT_TRUE(inner->getBackground()->getBoundingBox().contains(toggleAt));
    backend.tap(toggleAt);
    frame();
    EXPECT_TRUE(outer->toggleStates.empty());
    // One press closes the inner dialog only. The outer one stays on its parent and takes touches
    // again.
    backend.backKey();
    frames(kSettle);
    EXPECT_EQ(inner->getParent(), nullptr);
    EXPECT_TRUE(outer->yes->isTouchEnabled());
    EXPECT_EQ(outer->getParent(), parent.get());
    // The same point as before now flips the toggle. This proves that the earlier tap was held
    // back by the inner dialog and didn't simply miss.
    backend.tap(toggleAt);
    frame();
    EXPECT_EQ(outer->toggleStates, std::vector<int>{1});
    backend.tap(outer->onScreen(outer->yes));
    frames(kSettle);
    EXPECT_EQ(outer->senders, std::vector<stage::Node*>{outer->yes});
}

}  // namespace
