/*
 * Drives dialogs over a parent layer frame by frame, from the delayed appearance through touches
 * and the back key to dismissal and the listener's call. Most tests show a dialog, run kSettle
 * frames so that its animation ends, send an input or dismiss it, and settle again before they
 * check. A shown dialog turns the parent's touch and back key input off, and the tests follow when
 * that input returns, also with two dialogs open. The shelf tests do the same over a menu scene
 * and read the host's recorded actions to see when the shelf is hidden and brought back.
 */
#include "DialogFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "common/BaseMenuScene.h"
#include "stage/ui/Menu.h"
#include "stage/ui/MenuItem.h"

namespace {

using zq::HostAction;
using zq::ZQBaseDialog;
using State = ZQBaseDialog::State;

// --- Showing -------------------------------------------------------------------------

struct DelayCase {
    const char* name;
    ZQBaseDialog::Transition transition;
    // In seconds; the test turns it into frames at 60 a second.
    float delay;
};

// Joins the dialog fixture with gtest's parameter interface, so the one test body below runs for
// both transitions, with and without a delay.
class ZQBaseDialogShowTest : public DialogTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ZQBaseDialogShowTest, BoxStaysHiddenAndUndimmedUntilTheDelayHasPassed) {
    const DelayCase& c = GetParam();
    ZQBaseDialog* dialog = dialogOn(parent.get(), c.transition);
    ASSERT_NE(dialog, nullptr);
    dialog->show(c.delay);
    EXPECT_EQ(dialog->getParent(), parent.get());
    EXPECT_EQ(dialog->getZOrder(), ZQBaseDialog::kZOrder);
    EXPECT_EQ(dialog->getState(), State::Appearing);

    // Each transition hides the box in its own way: scaling holds it at zero width, sliding holds
    // it at its start position. The dialog's own opacity is the dimming behind the box and is
    // checked separately.
    const auto hidden = [&] {
        return c.transition == ZQBaseDialog::TransitionScale ? dialog->getBox()->getScaleX() == 0.0f
                                                              : dialog->getBox()->getPositionX() == ZQBaseDialog::kSlideStartX;
    };
    // Just short of the delay: nothing has moved yet.
    const int delayFrames = static_cast<int>(c.delay * 60.0f);
    // Stops one frame short of the delay, so rounding at the boundary cannot fail the test. Half a
    // second is 30 frames, of which 29 are checked; with no delay the loop does not run at all.
    for (int i = 0; i + 1 < delayFrames; ++i) {
        frame();
        ASSERT_TRUE(hidden()) << c.name << " frame " << i;
        ASSERT_EQ(dialog->getOpacity(), 0) << c.name << " frame " << i;
    }
    frames(kSettle);
    EXPECT_EQ(dialog->getState(), State::Shown);
    // Both transitions must end in the same place, at full scale in the middle of the screen,
    // whichever property they animated.
    EXPECT_FLOAT_EQ(dialog->getBox()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->getBox()->getPositionX(), 512.0f);
    EXPECT_FLOAT_EQ(dialog->getBox()->getPositionY(), 300.0f);
    EXPECT_EQ(dialog->getOpacity(), ZQBaseDialog::kDefaultDimOpacity);
}

INSTANTIATE_TEST_SUITE_P(Transitions, ZQBaseDialogShowTest,
                         ::testing::Values(DelayCase{"scale, no delay", ZQBaseDialog::TransitionScale, 0.0f},
                                           DelayCase{"scale, half a second", ZQBaseDialog::TransitionScale, 0.5f},
                                           DelayCase{"slide, no delay", ZQBaseDialog::TransitionSlide, 0.0f},
                                           DelayCase{"slide, half a second", ZQBaseDialog::TransitionSlide, 0.5f}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in test names, so
                             // "scale, no delay" becomes "scale__no_delay".
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return n;
                         });

// Uses the overload of show that takes a target and a callback, and records what the callback saw,
// since the state has moved on by the time the test can look.
TEST_F(DialogTest, ShowCallbackRunsOnceWhenTheAppearanceEnds) {
    ZQBaseDialog* dialog = dialogOn(parent.get());
    int calls = 0;
    State stateAtCall = State::Created;
    stage::RefCounted* seen = nullptr;
    dialog->show(
        parent.get(),
        [&](stage::RefCounted* target) {
            ++calls;
            seen = target;
            stateAtCall = dialog->getState();
        },
        0.1f);
    // Five frames are about 0.083 s, still inside the 0.1 s delay, so the callback must not have
    // run.
    frames(5);
    EXPECT_EQ(calls, 0);
    frames(kSettle);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, parent.get());
    // The callback runs before the state changes: it still sees Appearing, and Shown follows. Code
    // in a callback can't rely on Shown.
    EXPECT_EQ(stateAtCall, State::Appearing);
    EXPECT_EQ(dialog->getState(), State::Shown);
}

// create accepts a missing parent or box; only show and dismiss refuse, each with one log line.
// The Refs hold the dialogs because no parent ever takes them.
TEST_F(DialogTest, ShowWithoutParentOrBoxLogsAndStaysOff) {
    stage::Ref<ZQBaseDialog> orphan = ZQBaseDialog::create(nullptr, box());
    stage::Ref<ZQBaseDialog> empty = ZQBaseDialog::create(parent.get(), nullptr);
    ASSERT_TRUE(orphan && empty);
    orphan->show();
    empty->show();
    // Dismissing a dialog that was never shown is refused too and gives the third line.
    empty->dismiss(1);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_EQ(empty->getParent(), nullptr);
    ASSERT_EQ(logLines.size(), 3u);
    // rfind with position 0 tests for a prefix. The line number that follows is left out, so edits
    // to the dialog's source don't break the check.
    EXPECT_EQ(logLines[0].rfind("common/ZQBaseDialog function:show line:", 0), 0u) << logLines[0];
    EXPECT_EQ(logLines[1].rfind("common/ZQBaseDialog function:show line:", 0), 0u) << logLines[1];
    EXPECT_EQ(logLines[2].rfind("common/ZQBaseDialog function:dismiss line:", 0), 0u) << logLines[2];
}

// --- Touches -------------------------------------------------------------------------

struct TouchCase {
    const char* name;
    // In screen coordinates, where the middle is (512, 300).
    stage::Vec2 point;
    bool dismissOnOutside;
    bool reachesBelow;  // the dialog let it through
    bool dismisses;
};

// The points 145 and 155 to the right of the middle lie on either side of the box's edge. The
// second row also turns on dismissal by outside touches, to show that a touch inside does not
// trigger it.
TEST_F(DialogTest, TouchesInsideTheBoxPassAndTouchesOutsideAreSwallowed) {
    const TouchCase cases[] = {
        {"centre", kCentre, false, true, false},
        {"inside near a corner", {512.0f - 145.0f, 300.0f + 95.0f}, true, true, false},
        {"just outside", {512.0f + 155.0f, 300.0f}, false, false, false},
        {"far outside", kOutside, false, false, false},
        {"outside, dismissing", kOutside, true, false, true},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingListener listener(parent.get());
        ZQBaseDialog* dialog = dialogOn(parent.get());
        dialog->setListener(&listener);
        dialog->setDismissOnTouchOutside(c.dismissOnOutside);
        dialog->show();
        frames(kSettle);
        // The probe counts on through all the rows, so each row compares with the count it started
        // from.
        const int before = probe.began;
        backend.tap(c.point);
        frame();
        EXPECT_EQ(probe.began - before, c.reachesBelow ? 1 : 0);
        // Zero in every row: even a touch that the dialog lets through must not reach the parent,
        // whose input is off.
        EXPECT_EQ(parent->touches, 0);
        frames(kSettle);
        if (c.dismisses) {
            ASSERT_EQ(listener.told.size(), 1u);
            // An outside touch dismisses with code 0, the same code that the back key gives.
            EXPECT_EQ(listener.told[0].code, 0);
        } else {
            EXPECT_TRUE(listener.told.empty());
            // Closes the dialogs that the tap left open, so that the next row starts on an empty
            // parent and this row's listener is not destroyed while a dialog still points to it.
            dialog->dismiss(0);
            frames(kSettle);
        }
        ASSERT_EQ(parent->getChildrenCount(), 0u);
    }
}

// One frame in, the half-second delay is still running. A tap in the centre, which a settled
// dialog would let through to the probe, must reach neither the probe nor the parent.
TEST_F(DialogTest, WhileTheBoxGrowsFromNothingEveryTouchIsClaimed) {
    ZQBaseDialog* dialog = dialogOn(parent.get());
    dialog->show(0.5f);
    frame();
    backend.tap(kCentre);
    frame();
    EXPECT_EQ(probe.began, 0);
    EXPECT_EQ(parent->touches, 0);
    EXPECT_EQ(dialog->getState(), State::Appearing);
}

// The item is 100 by 50 and anchored in its middle, so on screen it covers x from 462 to 562 and y
// from 275 to 325. The first tap hits it; the second, at x 712, misses and must be swallowed
// instead of reaching the probe.
TEST_F(DialogTest, AMenuBoxLetsThroughOnlyTouchesOnItsItems) {
    stage::MenuItem* item = stage::MenuItem::create();
    item->setContentSize(stage::Size(100.0f, 50.0f));
    item->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    item->setPosition(stage::Vec2(0.0f, 0.0f));
    stage::Menu* menu = stage::Menu::create({item});
    // Made directly and not with dialogOn, because here the menu itself is the box.
    ZQBaseDialog* dialog = ZQBaseDialog::create(parent.get(), menu);
    dialog->show();
    frames(kSettle);
    // The menu keeps its own place, centred on the screen, so the item is at the centre.
    int activated = 0;
    item->setCallback([&](stage::MenuItem*) { ++activated; });
    backend.tap(kCentre);
    frame();
    EXPECT_EQ(activated, 1);
    backend.tap({512.0f + 200.0f, 300.0f});
    frame();
    EXPECT_EQ(probe.began, 0);
}

// --- Back key, dismissal and the listener ---------------------------------------------

TEST_F(DialogTest, BackKeyDismissesWithZeroAndTheListenerHearsAfterRemoval) {
    RecordingListener listener(parent.get());
    ZQBaseDialog* dialog = dialogOn(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    backend.backKey();
    frame();
    // The key only starts the disappearance. The listener must stay silent until the dialog has
    // left its parent.
    EXPECT_EQ(dialog->getState(), State::Disappearing);
    EXPECT_TRUE(listener.told.empty());
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    // Compared by address only: the test holds no Ref, so the dialog must not be used after its
    // removal.
    EXPECT_EQ(listener.told[0].dialog, dialog);
    EXPECT_EQ(listener.told[0].code, 0);
    // These flags were recorded during the listener's call. The parent already takes input by
    // then, so a listener may open the next dialog or act on the parent at once.
    EXPECT_TRUE(listener.told[0].removed);
    EXPECT_TRUE(listener.told[0].parentTouch);
    EXPECT_TRUE(listener.told[0].parentBackKey);
    // The key that closed the dialog must not count for the parent as well.
    EXPECT_EQ(parent->backKeys, 0);
}

TEST_F(DialogTest, TheListenerGetsTheCodeGivenToDismiss) {
    // Zero, positive and negative codes all arrive unchanged; none is reserved or clamped.
    for (int code : {0, 1, 7, -3}) {
        RecordingListener listener(parent.get());
        ZQBaseDialog* dialog = dialogOn(parent.get());
        dialog->setListener(&listener);
        dialog->show();
        frames(kSettle);
        dialog->dismiss(code);
        frames(kSettle);
        ASSERT_EQ(listener.told.size(), 1u);
        EXPECT_EQ(listener.told[0].code, code);
    }
}

// Follows the parent's input frame by frame, to show that there is no gap at either end in which
// one key press could act on both the dialog and the parent.
TEST_F(DialogTest, ParentInputIsOffFromShowUntilTheFrameTheDisappearanceEnds) {
    RecordingListener listener(parent.get());
    ZQBaseDialog* dialog = dialogOn(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    // Off before a single frame has run, so the growing dialog already shields it.
    EXPECT_FALSE(parent->isTouchEnabled());
    EXPECT_FALSE(parent->isBackKeyEnabled());
    frame();
    backend.backKey();  // while growing: the dialog closes, the parent hears nothing
    frame();
    EXPECT_EQ(parent->backKeys, 0);
    EXPECT_EQ(dialog->getState(), State::Disappearing);
    // Zero means not yet seen. That is unambiguous because frames have already run, so the index
    // found below can't be 0.
    std::uint64_t onAt = 0;
    for (int i = 0; i < kSettle && !onAt; ++i) {
        frame();
        // The index of the frame just run (the count moves on at its very end).
        if (parent->isBackKeyEnabled()) onAt = stage::Stage::instance().getFrameCount() - 1;
        // Until the back key returns, touch must stay off and the listener untold, so none of the
        // three can come early.
        if (!onAt) {
            ASSERT_FALSE(parent->isTouchEnabled());
            ASSERT_TRUE(listener.told.empty());
        }
    }
    ASSERT_EQ(listener.told.size(), 1u);
    // The same frame: back on, then the listener, after the 0.15 s disappearance.
    EXPECT_EQ(listener.told[0].frame, onAt);
    EXPECT_TRUE(listener.told[0].parentTouch);
    EXPECT_TRUE(parent->isTouchEnabled());
    // Proves that the input really works again: this press is the first one the parent hears.
    backend.backKey();
    frame();
    EXPECT_EQ(parent->backKeys, 1);
}

// The first dismissal wins. A back key and a dismiss(0) during the disappearance neither replace
// code 1 nor cause a second call to the listener.
TEST_F(DialogTest, ASecondDismissIsIgnoredAndTheDialogTakesNoMoreInput) {
    RecordingListener listener(parent.get());
    ZQBaseDialog* dialog = dialogOn(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    dialog->dismiss(1);
    // Input goes off inside dismiss itself, before another frame runs. The parent is still off
    // too, so the back key below reaches no one.
    EXPECT_FALSE(dialog->isBackKeyEnabled());
    EXPECT_FALSE(dialog->isTouchEnabled());
    backend.backKey();
    frame();
    dialog->dismiss(0);
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 1);
    EXPECT_EQ(parent->backKeys, 0);
}

TEST_F(DialogTest, ShowingTwiceOrAfterRemovalDoesNothing) {
    RecordingListener listener(parent.get());
    // Held by a Ref because the test calls show again after the parent has let the dialog go.
    stage::Ref<ZQBaseDialog> dialog = dialogOn(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    dialog->show();
    // The second show must not add the dialog to the parent again.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames(kSettle);
    dialog->dismiss(0);
    frames(kSettle);
    // A dialog is good for one showing. This call must not add it, tell the listener again or turn
    // the parent's input off.
    dialog->show();
    frames(kSettle);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(listener.told.size(), 1u);
    EXPECT_TRUE(parent->isBackKeyEnabled());
}

// The dialogs close in the order they opened, so the first to go is not the top one. The parent's
// input may return only when no dialog is left on it.
TEST_F(DialogTest, ClosingOneOfTwoDialogsKeepsTheParentOff) {
    ZQBaseDialog* first = dialogOn(parent.get());
    ZQBaseDialog* second = dialogOn(parent.get());
    first->show();
    second->show();
    frames(kSettle);
    first->dismiss(0);
    frames(kSettle);
    EXPECT_FALSE(parent->isBackKeyEnabled());
    EXPECT_FALSE(parent->isTouchEnabled());
    second->dismiss(0);
    frames(kSettle);
    EXPECT_TRUE(parent->isBackKeyEnabled());
    EXPECT_TRUE(parent->isTouchEnabled());
}

// The optional second argument is a dialog to leave out of the search, which lets a closing dialog
// ask whether another one remains.
TEST_F(DialogTest, ALayerHoldsADialogFromShowUntilTheDialogHasGone) {
    EXPECT_FALSE(ZQBaseDialog::hasDialogOn(parent.get()));
    ZQBaseDialog* first = dialogOn(parent.get());
    first->show();
    frames(kSettle);
    EXPECT_TRUE(ZQBaseDialog::hasDialogOn(parent.get()));
    EXPECT_FALSE(ZQBaseDialog::hasDialogOn(parent.get(), first)) << "no other dialog";
    EXPECT_FALSE(ZQBaseDialog::hasDialogOn(scene.get())) << "the dialog is on its layer, not the scene";
    ZQBaseDialog* second = dialogOn(parent.get());
    second->show();
    frames(kSettle);
    // With two dialogs up, leaving out either one still finds the other.
    EXPECT_TRUE(ZQBaseDialog::hasDialogOn(parent.get(), first));
    EXPECT_TRUE(ZQBaseDialog::hasDialogOn(parent.get(), second));
    first->dismiss(0);
    frames(kSettle);
    EXPECT_TRUE(ZQBaseDialog::hasDialogOn(parent.get()));
    EXPECT_FALSE(ZQBaseDialog::hasDialogOn(parent.get(), second));
    second->dismiss(0);
    frames(kSettle);
    EXPECT_FALSE(ZQBaseDialog::hasDialogOn(parent.get()));
}

// --- The host's shelf ------------------------------------------------------------------

class ShelfTest : public DialogTest {
protected:
    // The base goes first because the scene and host come from it. The record is cleared after the
    // menu's first frame, so the tests count only what dialogs cause.
    void SetUp() override {
        DialogTest::SetUp();
        menu = zq::BaseMenuScene::create();
        menu->setShelfEnabled(true);
        scene->addChild(menu.get());
        frame();
        host->clear();
    }
    void TearDown() override {
        // Lets go of the menu before the base fixture is torn down; as a member it would otherwise
        // live until after that.
        menu = nullptr;
        DialogTest::TearDown();
    }
    stage::Ref<zq::BaseMenuScene> menu;
};

// Hiding is not counted: each show sends its own HideShelf, even when the shelf is already hidden.
// Showing depends on what is left, so the first dismissal sends nothing and the second sends a
// single ShowShelf.
TEST_F(ShelfTest, OnlyTheLastOfTwoDialogsOnTheMenuBringsTheShelfBack) {
    ZQBaseDialog* first = dialogOn(menu.get());
    ZQBaseDialog* second = dialogOn(menu.get());
    first->show();
    second->show();
    frames(kSettle);
    EXPECT_EQ(host->actions(), (std::vector<HostAction>{HostAction::HideShelf, HostAction::HideShelf}));
    host->clear();
    first->dismiss(0);
    frames(kSettle);
    EXPECT_TRUE(host->actions().empty());
    second->dismiss(0);
    frames(kSettle);
    EXPECT_EQ(host->actions(), std::vector<HostAction>{HostAction::ShowShelf});
}

// The inner dialog's parent is the outer dialog and not the menu, so its closing has no shelf to
// bring back. Only the outer one, which sits on the menu, does that.
TEST_F(ShelfTest, ASubDialogClosingLeavesTheShelfHidden) {
    ZQBaseDialog* outer = dialogOn(menu.get());
    outer->show();
    frames(kSettle);
    ZQBaseDialog* inner = dialogOn(outer);
    inner->show();
    frames(kSettle);
    host->clear();
    inner->dismiss(0);
    frames(kSettle);
    EXPECT_EQ(host->count(HostAction::ShowShelf), 0);
    outer->dismiss(0);
    frames(kSettle);
    EXPECT_EQ(host->count(HostAction::ShowShelf), 1);
}

// A dialog hides the shelf over any layer, hence the two HideShelf calls, but asks for it back
// only when its own parent is a menu with the shelf enabled. The fixture's menu in the same scene
// makes no difference.
TEST_F(ShelfTest, NoShelfOverALayerThatIsNotAMenuOrAMenuWithoutIt) {
    zq::BaseMenuScene* plainMenu = zq::BaseMenuScene::create();
    scene->addChild(plainMenu);
    frame();
    for (stage::Layer* on : {static_cast<stage::Layer*>(parent.get()), static_cast<stage::Layer*>(plainMenu)}) {
        ZQBaseDialog* dialog = dialogOn(on);
        dialog->show();
        frames(kSettle);
        dialog->dismiss(1);
        frames(kSettle);
    }
    EXPECT_EQ(host->count(HostAction::HideShelf), 2);
    EXPECT_EQ(host->count(HostAction::ShowShelf), 0);
}

// Here the dialog goes because its menu is removed, not through dismiss. The record was cleared
// after showing, so the final HideShelf comes from the removal, and no ShowShelf may come with it.
TEST_F(ShelfTest, ADialogLeavingWithTheMenuDoesNotBringTheShelfBack) {
    ZQBaseDialog* dialog = dialogOn(menu.get());
    dialog->show();
    frames(kSettle);
    host->clear();
    menu->removeFromParent();
    frame();
    EXPECT_EQ(host->count(HostAction::ShowShelf), 0);
    ASSERT_FALSE(host->actions().empty());
    EXPECT_EQ(host->actions().back(), HostAction::HideShelf);
}

}  // namespace
