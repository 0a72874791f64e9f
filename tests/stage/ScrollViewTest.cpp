/*
 * Puts a scroll view on a test scene, moves its container by setting the offset or by a simulated
 * finger, and reads the offset back after some frames. Offsets are the container's position inside
 * the view, so scrolling onwards gives negative numbers. Input waits for a frame to take effect,
 * hence the frames stepped between acting and checking. drag() leaves the finger down, so a test
 * lifts it before waiting for a slide back.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "stage/ui/ScrollView.h"
#include "stage/scene/Sprite.h"

namespace {

using stage::ScrollView;
using stage::Size;
using stage::Vec2;

class ScrollViewTest : public WidgetTest {
protected:
    // A 200 x 100 view at (100, 100) over a 600 x 300 container.
    ScrollView* addView() {
        ScrollView* view = ScrollView::create(Size(200, 100));
        view->getContainer()->setContentSize(Size(600, 300));
        view->updateInset();
        view->setPosition(Vec2(100, 100));
        view->setScrollHandler([this](ScrollView*) { ++scrolls; });
        scene->addChild(view);
        frame();
        return view;
    }
    // The last move lands exactly on from + by. With by.x = -120 and four steps the finger stands
    // at -30, -60, -90 and -120 from its start. Without the cast, i / steps would be an integer
    // division and give 0 until the last step.
    void drag(Vec2 from, Vec2 by, int steps = 4) {
        backend.touchDown(0, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            backend.touchMove(0, from + by * (static_cast<float>(i) / steps));
            frame();
        }
    }
    int scrolls = 0;
};

TEST_F(ScrollViewTest, OffsetsRunFromTheFarEndToTheOrigin) {
    ScrollView* view = addView();
    // The lower end is view size minus container size: 200 - 600 = -400 and 100 - 300 = -200. At
    // scale 0.5 the container measures 300 x 150, which gives -100 and -50.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, -200));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(-150, -50));
    EXPECT_EQ(view->getContentOffset(), Vec2(-150, -50));
    EXPECT_EQ(scrolls, 1);
    view->getContainer()->setScale(0.5f);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-100, -50)) << "the container's scale counts";
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsTimeAndReportsOnTheWay) {
    ScrollView* view = addView();
    view->setContentOffset(Vec2(-300, 0), /*animated=*/true);
    frame();
    const Vec2 midway = view->getContentOffset();
    EXPECT_LT(midway.x, 0.0f);
    EXPECT_GT(midway.x, -300.0f);
    frames(12);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, 0));
    EXPECT_GE(scrolls, 3);
}

TEST_F(ScrollViewTest, NewContainerEndsTheOldOnesAnimationAndItsReports) {
    ScrollView* view = addView();
    view->setContentOffset(Vec2(-300, 0), /*animated=*/true);
    frame();
    stage::Node* page = stage::Node::create();
    page->setContentSize(Size(600, 300));
    view->setContainer(page);
    // Reset after the swap, so a report made by the swap itself is not counted, only those of an
    // animation still running.
    scrolls = 0;
    frames(30);
    EXPECT_EQ(scrolls, 0) << "nothing scrolls any more";
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAlongItsDirection) {
    ScrollView* view = addView();
    view->setDirection(ScrollView::Direction::Horizontal);
    // The finger starts inside the view, which spans x 100..300 and y 100..200. Its 40 upwards is
    // dropped because the view is horizontal.
    drag(Vec2(200, 150), Vec2(-120, 40));
    EXPECT_EQ(view->getContentOffset(), Vec2(-120, 0));
    EXPECT_TRUE(view->isDragging());
    backend.touchUp(0, Vec2(80, 190));
    frame();
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, BounceLetsTheDragPassTheEndByTheInsetThenSlidesBack) {
    ScrollView* view = addView();
    drag(Vec2(150, 150), Vec2(150, 0));  // far past the origin
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 200.0f * ScrollView::kBounceShare) << "held at the inset";
    backend.touchUp(0, Vec2(300, 150));
    frames(15);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    view->setBounceable(false);
    drag(Vec2(150, 150), Vec2(150, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "without bounce the drag stops at the end";
    backend.touchUp(0, Vec2(300, 150));
    frame();
}

TEST_F(ScrollViewTest, ContainerSmallerThanTheViewRestsAtTheTopLeft) {
    ScrollView* view = addView();
    view->getContainer()->setContentSize(Size(70, 40));  // the view is 200 x 100
    view->updateInset();
    drag(Vec2(150, 150), Vec2(30, -10));
    backend.touchUp(0, Vec2(180, 140));
    frames(15);
    // The y axis points up, so resting at the top means 100 - 40 = 60. The drag of (30, -10)
    // leaves no trace.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 60));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAreNotClaimedAndTheContentIsClipped) {
    ScrollView* view = addView();
    // The finger starts at x = 350, right of the view's edge at 300, and ends inside at 250. Where
    // a touch begins decides the claim.
    drag(Vec2(350, 150), Vec2(-100, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isDragging());
    backend.touchUp(0, Vec2(250, 150));

    stage::Sprite* wide = stage::Sprite::createWithTexture(solid("wide", 600, 300));
    wide->setAnchorPoint(Vec2());
    view->getContainer()->addChild(wide);
    frame();
    const auto& calls = backend.lastFrame().calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].clipped);
    // The view is x 100..300, y 100..200 in design space: rows 400..500 of the window.
    EXPECT_EQ(calls[0].clip, (stage::PixelRect{100, 400, 200, 100}));
}

}  // namespace

namespace {

// A one-way view moves its container only along its own axis, also when the container
// is narrower (or shorter) than the view and the owner placed it off the resting point.
TEST_F(ScrollViewTest, AOneWayViewLeavesTheOtherAxisWhereTheOwnerPutIt) {
    // In the first row y starts at its lower end, 100 - 300 = -200, and a drag of 60 gives -140.
    // In the second x starts at 200 - 600 = -400, is dragged to -440 and slides back, while y
    // stays 10 instead of going to the top-left rest, 100 - 70 = 30.
    const struct {
        ScrollView::Direction direction;
        Vec2 placed;   // where the owner puts the narrow container
        Vec2 drag;
        Vec2 settled;  // after the drag and the slide back
    } cases[] = {
        {ScrollView::Direction::Vertical, Vec2(50, -200), Vec2(0, 60), Vec2(50, -140)},
        {ScrollView::Direction::Horizontal, Vec2(-400, 10), Vec2(-40, 0), Vec2(-400, 10)},
    };
    for (const auto& c : cases) {
        ScrollView* view = addView();
        view->setDirection(c.direction);
        if (c.direction == ScrollView::Direction::Vertical) {
            view->getContainer()->setContentSize(Size(150, 300));  // narrower than the 200 x 100 view
        } else {
            view->getContainer()->setContentSize(Size(600, 70));   // shorter than it
        }
        view->updateInset();
        view->setContentOffset(c.placed);
        drag(Vec2(200, 150), c.drag);
        backend.touchUp(0, Vec2(200, 150) + c.drag);
        frames(15);
        const Vec2 offset = view->getContentOffset();
        if (c.direction == ScrollView::Direction::Vertical) {
            EXPECT_EQ(offset.x, c.settled.x);
            EXPECT_NEAR(offset.y, c.settled.y, 0.01f);
        } else {
            EXPECT_EQ(offset.y, c.settled.y);
            EXPECT_EQ(offset.x, c.settled.x) << "dragged past the start, it slides back to it";
        }
        // The next case puts its view on the same spot, so this one must be gone before more
        // touches arrive.
        view->removeFromParent();
    }
}

}  // namespace
