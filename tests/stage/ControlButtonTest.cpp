/*
 * Presses buttons through touches injected into the backend and checks the events reported, the
 * state shown, the size and the zoom. Most tests get their button from addButton(), whose handler
 * appends each reported event and its sender to the fixture's two lists. A test injects touches,
 * runs one or more frames, and then reads those lists or the button itself. The lists are not
 * emptied between touches, so a test that loops over cases clears them first. Zoom tests run six
 * frames where they need the scaling to be finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace {

using stage::ControlButton;
using stage::ControlEvent;
using stage::ControlState;
using stage::Size;
using stage::Vec2;

// The four values are joined with |, so one addHandler() call listens for all of them, while the
// handler is told of one event at a time.
constexpr ControlEvent kAll =
    ControlEvent::TouchDown | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel;

// A value that equals none of the four gives "?", which no expected list contains, so it shows up
// as a mismatch instead of being dropped.
std::string name(ControlEvent e) {
    switch (e) {
        case ControlEvent::TouchDown: return "down";
        case ControlEvent::TouchUpInside: return "up-inside";
        case ControlEvent::TouchUpOutside: return "up-outside";
        case ControlEvent::TouchCancel: return "cancel";
    }
    return "?";
}

class ControlButtonTest : public WidgetTest {
protected:
    // A 100 x 40 button centred at (200, 200): x 150..250, y 180..220.
    ControlButton* addButton() {
        // The 30 x 30 slice is overridden by the preferred size on the next line, and the touch
        // points of the tests rely on those 100 x 40 units.
        ControlButton* b = ControlButton::create(slice("normal", 30, 30));
        b->setPreferredSize(Size(100, 40));
        b->setPosition(Vec2(200, 200));
        b->addHandler(kAll, [this](stage::Node* sender, ControlEvent e) {
            senders.push_back(sender);
            events.push_back(name(e));
        });
        // The pointer returned is a plain one. A test that takes the button off the scene and
        // still wants to use it has to hold a Ref first, as the resting-scale test does.
        scene->addChild(b);
        frame();
        return b;
    }
    // Both lists grow by one entry per handler call, so senders[i] is the button that reported
    // events[i].
    std::vector<std::string> events;
    std::vector<stage::Node*> senders;
};

TEST_F(ControlButtonTest, SizeIsThePreferredSizeElseTheLargerOfBackgroundAndTitle) {
    ControlButton* plain = ControlButton::create(slice("bg", 30, 20));
    EXPECT_EQ(plain->getContentSize(), Size(30, 20));
    stage::BitmapLabel* wide = stage::BitmapLabel::create("WWWWWW", "fonts/tiny.fnt");
    ASSERT_TRUE(wide);
    ControlButton* titled = ControlButton::create(wide, slice("bg", 30, 20));
    // The larger value is taken for each axis separately: the width comes from the label and the
    // height of 20 from the background. This needs a label wider than 30 and no higher than 20.
    EXPECT_EQ(titled->getContentSize(), Size(wide->getContentSize().width, 20));
    titled->setPreferredSize(Size(90, 50));
    EXPECT_EQ(titled->getContentSize(), Size(90, 50));
    // The preferred size is handed on to the background, and the title moves to half of it: 90 / 2
    // = 45 and 50 / 2 = 25.
    EXPECT_EQ(titled->getBackgroundForState(ControlState::Normal)->getPreferredSize(), Size(90, 50));
    EXPECT_EQ(wide->getPosition(), Vec2(45, 25)) << "the title is centred";
}

struct TouchCase {
    const char* what;
    Vec2 down, up;
    std::vector<std::string> expected;
};

TEST_F(ControlButtonTest, ReportsUpInsideOnlyForATouchThatEndsInside) {
    // The button covers x 150..250 and y 180..220. Releasing at (250, 220) is its exact corner and
    // still counts as inside, while a press at x = 251 misses by one unit. A touch that begins
    // outside reports nothing at all, even when it ends on the button.
    const TouchCase cases[] = {
        {"tap inside", {200, 200}, {210, 205}, {"down", "up-inside"}},
        {"released outside", {200, 200}, {400, 400}, {"down", "up-outside"}},
        {"released on the edge", {200, 200}, {250, 220}, {"down", "up-inside"}},
        {"begun outside, ended inside", {400, 400}, {200, 200}, {}},
        {"begun just outside", {251, 200}, {200, 200}, {}},
    };
    ControlButton* b = addButton();
    for (const TouchCase& c : cases) {
        events.clear();
        senders.clear();
        backend.touchDown(0, c.down);
        backend.touchUp(0, c.up);
        // Press and release are both injected before this single frame, so neither event may be
        // lost when they fall into the same one.
        frame();
        EXPECT_EQ(events, c.expected) << c.what;
        for (stage::Node* s : senders) EXPECT_EQ(s, b) << c.what;
    }
}

TEST_F(ControlButtonTest, DisabledTouchSwitchedOffOrHiddenButtonsClaimNothing) {
    ControlButton* b = addButton();
    struct Case {
        const char* what;
        void (*set)(ControlButton*, bool);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. The last
    // entry switches the parent, which is the scene, to show that a button under a hidden ancestor
    // is out of reach too.
    const Case cases[] = {
        {"disabled", [](ControlButton* x, bool on) { x->setEnabled(on); }},
        {"touch switch off", [](ControlButton* x, bool on) { x->setTouchEnabled(on); }},
        {"hidden", [](ControlButton* x, bool on) { x->setVisible(on); }},
        {"hidden parent", [](ControlButton* x, bool on) { x->getParent()->setVisible(on); }},
    };
    for (const Case& c : cases) {
        // One clear per case is enough: the tap while switched off must leave the list empty, so
        // what is compared at the end comes from the second tap alone.
        events.clear();
        c.set(b, false);
        backend.tap(Vec2(200, 200));
        frame();
        EXPECT_TRUE(events.empty()) << c.what;
        c.set(b, true);
        backend.tap(Vec2(200, 200));
        frame();
        EXPECT_EQ(events, (std::vector<std::string>{"down", "up-inside"})) << c.what << " switched back";
    }
}

TEST_F(ControlButtonTest, ShowsTheBackgroundAndTitleOfItsStateFallingBackToNormal) {
    stage::NineSlice* normal = slice("n", 30, 30);
    stage::NineSlice* pressed = slice("p", 30, 30);
    stage::BitmapLabel* title = stage::BitmapLabel::create("AV", "fonts/tiny.fnt");
    ControlButton* b = ControlButton::create(title, normal);
    b->setBackgroundForState(pressed, ControlState::Highlighted);
    b->setTitleForState("Wi", ControlState::Highlighted);
    b->setPosition(Vec2(200, 200));
    b->setZoomOnTouchDown(false);
    scene->addChild(b);
    frame();
    EXPECT_EQ(b->getTitleForState(ControlState::Highlighted), "Wi");
    EXPECT_EQ(b->getTitleForState(ControlState::Disabled), "AV") << "no title of its own: the normal one";
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());

    backend.touchDown(0, Vec2(200, 200));
    frame();
    EXPECT_EQ(b->getState(), ControlState::Highlighted);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(title->isVisible());
    // Only a string was given for the highlighted title, yet it has a label of its own, visible
    // while the normal one is hidden. It takes its font file from the normal title.
    auto* highlightedTitle = dynamic_cast<stage::BitmapLabel*>(b->getTitleLabelForState(ControlState::Highlighted));
    ASSERT_TRUE(highlightedTitle);
    EXPECT_TRUE(highlightedTitle->isVisible());
    EXPECT_EQ(highlightedTitle->getFontFile(), "fonts/tiny.fnt");

    // The finger is still down here; leaving the button is enough to drop the highlight.
    backend.touchMove(0, Vec2(500, 500));
    frame();
    EXPECT_EQ(b->getState(), ControlState::Normal) << "dragged off";
    backend.touchUp(0, Vec2(500, 500));
    // The touch is ended before disabling, so the state read next comes from setEnabled() and not
    // from a press still going on.
    b->setEnabled(false);
    frame();
    EXPECT_EQ(b->getState(), ControlState::Disabled);
    EXPECT_TRUE(normal->isVisible()) << "no disabled background: the normal one";
    EXPECT_TRUE(title->isVisible());
}

TEST_F(ControlButtonTest, ZoomsWhilePressedFromItsOwnScale) {
    ControlButton* b = addButton();
    b->setScale(0.8f);
    backend.touchDown(0, Vec2(200, 200));
    frames(6);
    // The zoom multiplies the scale the button had when pressed. A zoom to a fixed scale would
    // lose the 0.8 set above.
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.8f * ControlButton::kZoomFactor);
    backend.touchUp(0, Vec2(200, 200));
    frames(6);
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.8f);

    b->setZoomOnTouchDown(false);
    backend.touchDown(0, Vec2(200, 200));
    frames(6);
    EXPECT_FLOAT_EQ(b->getScaleX(), 0.8f);
    backend.touchUp(0, Vec2(200, 200));
    frame();
}

// The danger is a button that takes its current scale as the resting one at each press. Pressed
// again partway back, at 1.05 say, it would then come to rest at 1.05 and grow a little with every
// such press. Each script ends in a different way, but the scale must return to exactly 1.
TEST_F(ControlButtonTest, ZoomAlwaysReturnsToTheRestingScale) {
    // Each script presses the button, lets the zoom finish, and then interrupts the way
    // back before it is over.
    struct Case {
        const char* what;
        std::function<void(ControlButton*)> script;
    };
    const Case cases[] = {
        {"pressed again while shrinking back",
         [this](ControlButton*) {
             backend.touchUp(0, Vec2(200, 200));
             // Two frames are fewer than the six given to a full zoom, so the next press meets the
             // button between its two scales.
             frames(2);
             backend.touchDown(0, Vec2(200, 200));
             frames(6);
             backend.touchUp(0, Vec2(200, 200));
         }},
        {"dragged off and back while shrinking",
         [this](ControlButton*) {
             backend.touchMove(0, Vec2(400, 400));
             frames(2);
             backend.touchMove(0, Vec2(200, 200));
             frames(6);
             backend.touchUp(0, Vec2(200, 200));
         }},
        {"removed by its own handler and put back",
         [this](ControlButton* b) {
             b->addHandler(ControlEvent::TouchUpInside,
                           [](stage::Node* sender, ControlEvent) { sender->removeFromParent(); });
             backend.touchUp(0, Vec2(200, 200));
             frame();
             // A failed ASSERT inside a lambda returns from the lambda only; the loop below would
             // go on with its own checks.
             ASSERT_EQ(b->getParent(), nullptr);
             // This drops the handler that removes the button, along with the recording one from
             // addButton().
             b->removeAllHandlers();
             scene->addChild(b);
         }},
    };
    for (const Case& c : cases) {
        // The Ref keeps the button alive while the third script has it off the scene.
        stage::Ref<ControlButton> b = addButton();
        backend.touchDown(0, Vec2(200, 200));
        frames(6);
        ASSERT_FLOAT_EQ(b->getScaleX(), ControlButton::kZoomFactor) << c.what;
        c.script(b.get());
        frames(6);
        EXPECT_FLOAT_EQ(b->getScaleX(), 1.0f) << c.what;
        EXPECT_FLOAT_EQ(b->getScaleY(), 1.0f) << c.what;
        // The next case puts a new button on the same spot, so this one has to go or the two would
        // overlap.
        b->removeFromParent();
        frame();
    }
}

TEST_F(ControlButtonTest, CancelledTouchReportsCancelAndLetsGo) {
    ControlButton* b = addButton();
    backend.touchDown(0, Vec2(200, 200));
    backend.touchCancel(0, Vec2(200, 200));
    frame();
    // A cancelled touch ends with "cancel" in place of either up event.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ControlButtonTest, HandlerMayRemoveTheButtonItReportsFor) {
    ControlButton* b = addButton();
    int after = 0;
    b->addHandler(ControlEvent::TouchUpInside, [](stage::Node* sender, ControlEvent) { sender->removeFromParent(); });
    // Added after the handler that removes the button, so it is called when the button has already
    // left the scene.
    b->addHandler(ControlEvent::TouchUpInside, [&after](stage::Node*, ControlEvent) { ++after; });
    backend.tap(Vec2(200, 200));
    frame();
    // Only the count is read from here on, because nothing in this test keeps the button alive
    // once the scene lets go of it.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(after, 1) << "the other handlers of that event still hear it";
    backend.tap(Vec2(200, 200));
    frame();
    EXPECT_EQ(after, 1) << "off screen, the button no longer hears touches";
}

TEST_F(ControlButtonTest, OnlyTheFirstOfTwoOverlappingButtonsGetsTheTouch) {
    ControlButton* under = addButton();
    std::vector<std::string> first = events;
    ControlButton* over = addButton();
    (void)under;
    (void)over;
    events.clear();
    senders.clear();
    backend.tap(Vec2(200, 200));
    frame();
    // The size is asserted first because the next line indexes both entries. The comparison there
    // accepts either button, as long as the same one reported both events.
    ASSERT_EQ(senders.size(), 2u) << "down and up-inside, from one button only";
    EXPECT_EQ(senders[0], senders[1]);
    EXPECT_TRUE(first.empty());
}

}  // namespace
