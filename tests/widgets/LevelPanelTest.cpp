/*
 * Checks how a player's level and score become the width of the panel's progress bar, its two
 * labels and the burst of stars. Panels get their numbers from create() or refresh(), or a bare
 * fraction through setScale(). The full bar is 221 units wide, a shown bar is at least 6, and
 * widths in between are the fraction times 221. The animation tests set animated after creation,
 * call refresh() and compare the bar with a straight line over one second of frames.
 */
#include "widgets/LevelPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "GameAssetsFixture.h"
#include "stage/ui/Particles.h"

namespace {

using poker::LevelPanel;
using poker::PlayerInfo;

// Fills only the fields these tests vary; the others keep the defaults of PlayerInfo.
PlayerInfo profile(int level, int score, int scoreNextLevel) {
    PlayerInfo p;
    p.level = level;
    p.score = score;
    p.scoreNextLevel = scoreNextLevel;
    return p;
}

// The stars are direct children of the fill, so deeper nodes are not counted.
int starBursts(const LevelPanel* panel) {
    int n = 0;
    for (stage::Node* child : panel->getFill()->getChildren()) n += dynamic_cast<stage::Particles*>(child) ? 1 : 0;
    return n;
}

class LevelPanelTest : public GameAssetsTest {
protected:
    LevelPanel* placed(const PlayerInfo& info, bool animated) {
        LevelPanel* panel = LevelPanel::create(info);
        EXPECT_NE(panel, nullptr);
        // Set after create(), so the first width appears at once and only a later refresh() moves
        // the bar.
        panel->animated = animated;
        panel->setPosition(512.0f, 580.0f);
        scene->addChild(panel);
        return panel;
    }
    // The bar grows through its content size, not through a node scale.
    static float fillWidth(const LevelPanel* panel) { return panel->getFill()->getContentSize().width; }
};

TEST_F(LevelPanelTest, ProfilesGiveTheBarAndLabels) {
    struct Case {
        PlayerInfo info;
        bool shown;
        float width;
        const char* level;
        const char* score;
    };
    // The fraction is (score - start) / (next - start), with starts at 0, 15, 45 and 90 for levels
    // 1 to 4. For 135/150 on level 4 that is 45 / 60 = 0.75, or 165.75 units. Between 0.05 and 0.1
    // lies the point below which a profile hides the bar. The INT_MAX rows need sums wider than
    // int, and the last row has no span to divide by, yet must give a full bar.
    const Case cases[] = {
        {profile(1, 0, 15), false, 6.0f, "Level 1", "0/15"},
        {profile(2, 15, 45), false, 6.0f, "Level 2", "15/45"},        // exactly at the level's start
        {profile(1, 1, 20), false, 6.0f, "Level 1", "1/20"},          // 0.05
        {profile(1, 2, 20), true, 22.1f, "Level 1", "2/20"},          // 0.1
        {profile(3, 75, 105), true, 110.5f, "Level 3", "75/105"},     // half way from 45 to 105
        {profile(4, 135, 150), true, 165.75f, "Level 4", "135/150"},  // level 4 begins at 90
        {profile(2, 80, 45), true, 221.0f, "Level 2", "80/45"},       // beyond the next level
        {profile(2, 5, 45), false, 6.0f, "Level 2", "5/45"},          // below the level's start
        {profile(1, INT_MAX, INT_MAX), true, 221.0f, "Level 1", "2147483647/2147483647"},
        {profile(INT_MAX, INT_MAX, INT_MAX), false, 6.0f, "Level 2147483647", "2147483647/2147483647"},
        {profile(0, 10, 10), true, 221.0f, "Level 0", "10/10"},
        {profile(3, 50, 45), true, 221.0f, "Level 3", "50/45"},        // next level at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.score);
        LevelPanel* panel = LevelPanel::create(c.info);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getFill()->isVisible(), c.shown);
        EXPECT_FLOAT_EQ(fillWidth(panel), c.width);
        // Only the width may change; the height stays that of the image.
        EXPECT_FLOAT_EQ(panel->getFill()->getContentSize().height, panel->getFill()->getOriginalSize().height);
        EXPECT_EQ(panel->getLevelLabel()->getString(), c.level);
        EXPECT_EQ(panel->getScoreLabel()->getString(), c.score);
        EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);  // the node itself is never scaled by setScale
        // Long numbers shrink so that neither label covers the other.
        const stage::BitmapLabel* level = panel->getLevelLabel();
        const stage::BitmapLabel* score = panel->getScoreLabel();
        // The level label grows to the right from its position and the score label to the left, so
        // this compares the right end of one with the left end of the other, after shrinking.
        EXPECT_LT(level->getPositionX() + level->getContentSize().width * level->getScaleX(),
                  score->getPositionX() - score->getContentSize().width * score->getScaleX());
    }
}

TEST_F(LevelPanelTest, LayoutPlacesTheBarAndLabelsOnTheMiddleLine) {
    LevelPanel* panel = LevelPanel::create(profile(1, 5, 15));
    const float middle = panel->getContentSize().height * 0.5f;
    // A full bar reaches from 5 to 226, so both labels, which run inward from 10 and 220, lie over
    // it.
    EXPECT_EQ(panel->getFill()->getPosition(), stage::Vec2(5.0f, middle));
    EXPECT_EQ(panel->getLevelLabel()->getPosition(), stage::Vec2(10.0f, middle));
    EXPECT_EQ(panel->getScoreLabel()->getPosition(), stage::Vec2(220.0f, middle));
    EXPECT_EQ(panel->getScoreLabel()->getAnchorPoint(), stage::Vec2(1.0f, 0.5f));
}

TEST_F(LevelPanelTest, FractionsOutsideTheRangeAreBounded) {
    LevelPanel* panel = LevelPanel::create(profile(1, 0, 15));
    struct Case {
        float fraction;
        bool shown;
        float width;
    };
    // A fraction of 0.01 would be 2.21 units and is raised to 6, but stays visible: set directly,
    // only zero or less hides the bar, not the larger limit used for profiles. NaN fails every
    // comparison, so an ordinary clamp would let it through.
    const Case cases[] = {{0.5f, true, 110.5f}, {7.0f, true, 221.0f}, {-1.0f, false, 6.0f}, {0.01f, true, 6.0f},
                          {std::numeric_limits<float>::quiet_NaN(), false, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        // setScale() takes the filled fraction here, not a size for the node.
        panel->setScale(c.fraction);
        EXPECT_EQ(panel->getFill()->isVisible(), c.shown);
        EXPECT_FLOAT_EQ(fillWidth(panel), c.width);
    }
}

TEST_F(LevelPanelTest, WithoutAnimationTheBarJumpsAndNoStarsFly) {
    LevelPanel* panel = placed(profile(1, 2, 20), /*animated=*/false);
    panel->refresh(profile(1, 10, 20));
    EXPECT_FLOAT_EQ(fillWidth(panel), 110.5f);
    EXPECT_FALSE(panel->isAnimating());
    EXPECT_EQ(starBursts(panel), 0);
}

// Frame by frame: the bar moves linearly from 22.1 to 221 units in one second, and one
// burst of stars starts at the bar's end as it begins.
TEST_F(LevelPanelTest, AnimatedBarMovesInOneSecondWithOneBurstOfStars) {
    LevelPanel* panel = placed(profile(1, 2, 20), /*animated=*/true);
    EXPECT_FLOAT_EQ(fillWidth(panel), 22.1f);  // built before it was animated
    panel->refresh(profile(1, 20, 20));
    ASSERT_EQ(starBursts(panel), 1);
    // Taking the first child and casting it below relies on the burst being the front child of the
    // fill.
    const stage::Node* burst = panel->getFill()->getChildren().front();
    // The stars start where the bar ends before it moves, not at its target.
    EXPECT_FLOAT_EQ(burst->getPositionX(), 22.1f);
    EXPECT_FLOAT_EQ(burst->getPositionY(), panel->getFill()->getContentSize().height * 0.5f);
    EXPECT_EQ(static_cast<const stage::Particles*>(burst)->config().totalParticles, 20);
    EXPECT_FLOAT_EQ(static_cast<const stage::Particles*>(burst)->config().duration, 0.2f);

    float last = 22.1f;
    for (int i = 1; i <= 30; ++i) {
        frame();
        // At frame 30 this is 22.1 + 198.9 * 0.5 = 121.55. The bar moves about 3.3 units a frame,
        // so a tolerance of 0.05 catches a start that is one frame early or late.
        const float expected = 22.1f + (221.0f - 22.1f) * (i * kFrame);
        EXPECT_NEAR(fillWidth(panel), expected, 0.05f) << "frame " << i;
        EXPECT_GT(fillWidth(panel), last);
        last = fillWidth(panel);
    }
    // Makes 61 frames, one more than the second needs, so that rounding cannot leave the bar just
    // short.
    frames(31);
    EXPECT_FLOAT_EQ(fillWidth(panel), 221.0f);
    EXPECT_FALSE(panel->isAnimating());
    frames(200);  // the burst removes itself when its stars are gone
    EXPECT_EQ(starBursts(panel), 0);
}

TEST_F(LevelPanelTest, SameNumbersTwiceStartNoSecondAnimation) {
    // Zero frames repeats the call before the bar has moved at all, 20 in mid-course and 80 after
    // its end.
    for (int framesBetween : {0, 20, 80}) {  // during the animation and after it
        SCOPED_TRACE(framesBetween);
        LevelPanel* panel = placed(profile(1, 2, 20), /*animated=*/true);
        panel->refresh(profile(1, 10, 20));
        frames(framesBetween);
        const float width = fillWidth(panel);
        // Compared with itself and not with 1, because after 80 frames the first burst may already
        // be gone.
        const int bursts = starBursts(panel);
        panel->refresh(profile(1, 10, 20));
        EXPECT_EQ(starBursts(panel), bursts);
        EXPECT_FLOAT_EQ(fillWidth(panel), width);
        // Enough for the first animation to finish even when no frame ran before, which shows that
        // the repeated call did not stop it.
        frames(70);
        EXPECT_FLOAT_EQ(fillWidth(panel), 110.5f);
        panel->removeFromParent();
    }
}

TEST_F(LevelPanelTest, NewFractionDuringAnAnimationStartsFromTheWidthReached) {
    LevelPanel* panel = placed(profile(1, 2, 20), /*animated=*/true);
    panel->refresh(profile(1, 20, 20));
    frames(30);
    const float reached = fillWidth(panel);
    panel->refresh(profile(1, 4, 20));  // back to 0.2: 44.2 units
    frames(1);
    // From about 121.55 the first frame goes 1/60 of the way to 44.2, to about 120.26. Starting
    // from the old target of 221 would give about 218 instead.
    EXPECT_NEAR(fillWidth(panel), reached + (44.2f - reached) * kFrame, 0.05f);
    frames(61);
    EXPECT_FLOAT_EQ(fillWidth(panel), 44.2f);
}

TEST_F(LevelPanelTest, OffScreenTheBarDoesNotMove) {
    LevelPanel* panel = placed(profile(1, 2, 20), /*animated=*/true);
    // Keeps the panel alive between leaving the scene and coming back.
    stage::Ref<LevelPanel> kept(panel);
    panel->refresh(profile(1, 20, 20));
    // Removed before any frame has run, so the bar must still show its old 22.1 after 90 frames
    // away.
    panel->removeFromParent();
    frames(90);
    EXPECT_FLOAT_EQ(fillWidth(panel), 22.1f);
    scene->addChild(panel);
    // The waiting animation goes on once the panel is back, and 90 frames cover its full second.
    frames(90);
    EXPECT_FLOAT_EQ(fillWidth(panel), 221.0f);
}

}  // namespace
