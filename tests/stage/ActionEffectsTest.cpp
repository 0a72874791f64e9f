// The orbit camera and the 3D waves: the camera state and grid shape the actions leave on
// their effect, and that the draw pass really bends what the node draws.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ActionFixture.h"
#include "stage/scene/ColorLayer.h"
#include "stage/headless/HeadlessBackend.h"
#include "stage/actions/Actions.h"

namespace {

using namespace stage;

constexpr float kWindowHeight = 600.0f;  // the fixture's window is the design size

class EffectsTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        card = ColorLayer::create(Color4B(255, 255, 255, 255), 100.0f, 140.0f);
        card->setPosition(200.0f, 100.0f);
        scene->addChild(card.get());
    }
    void TearDown() override {
        card = nullptr;
        ActionTest::TearDown();
    }

    OrbitCameraEffect* camera() const { return dynamic_cast<OrbitCameraEffect*>(card->getEffect()); }

    // Every vertex drawn in the last frame, in design space.
    std::vector<Vec2> drawnPoints() const {
        std::vector<Vec2> points;
        for (const auto& call : backend.lastFrame().calls) {
            for (const Vertex& v : call.vertices) points.emplace_back(v.x, kWindowHeight - v.y);
        }
        return points;
    }

    Ref<ColorLayer> card;
};

TEST_F(EffectsTest, OrbitCameraHalfWayThroughAHalfTurnShowsTheCardEdgeOn) {
    card->runAction(OrbitCamera::create(0.2f, 5.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f));
    frames(6);  // 0.1 s of 0.2
    ASSERT_NE(camera(), nullptr);
    EXPECT_NEAR(camera()->getAngleZ(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera()->getRadius(), 5.0f);
    EXPECT_EQ(camera()->getAngleX(), 0.0f);
    // Every corner on the card's centre line; what is drawn of so thin a sliver (a line
    // covers no pixel and draws nothing) lies on it too.
    for (const Vec2 corner : {Vec2(0.0f, 0.0f), Vec2(100.0f, 0.0f), Vec2(0.0f, 140.0f), Vec2(100.0f, 140.0f)}) {
        EXPECT_NEAR(camera()->project(corner).x, 50.0f, 0.01f);
    }
    for (const Vec2& p : drawnPoints()) EXPECT_NEAR(p.x, 250.0f, 0.01f);

    frames(6);
    EXPECT_EQ(camera()->getAngleZ(), 180.0f);
    EXPECT_TRUE(camera()->isShowingBack());
    // Turned through 180 degrees: left and right swapped, nothing foreshortened.
    EXPECT_EQ(camera()->project(Vec2(0.0f, 0.0f)), Vec2(100.0f, 0.0f));
    EXPECT_EQ(camera()->project(Vec2(100.0f, 140.0f)), Vec2(0.0f, 140.0f));
}

TEST_F(EffectsTest, AnExactQuarterTurnIsExactlyALine) {
    card->runAction(OrbitCamera::create(0.25f, 5.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f));
    frames(2, 0.0625f);
    EXPECT_EQ(camera()->getAngleZ(), 90.0f);
    EXPECT_FALSE(camera()->isShowingBack());
    for (const Vec2 corner : {Vec2(0.0f, 0.0f), Vec2(100.0f, 0.0f), Vec2(0.0f, 140.0f), Vec2(100.0f, 140.0f)}) {
        EXPECT_EQ(camera()->project(corner).x, 50.0f);  // the card's centre line
    }
    EXPECT_TRUE(drawnPoints().empty()) << "a line covers no pixel: nothing is drawn";
}

TEST_F(EffectsTest, TheCameraCutsTheDrawingOnlyWhileItSeesItAtASlant) {
    // Square on, the camera mirrors at most: one quad shows that exactly. At a slant the
    // perspective bends the picture, which the grid of cells follows.
    constexpr std::size_t kGridVertices = (OrbitCameraEffect::kColumns + 1) * (OrbitCameraEffect::kRows + 1);
    struct Case {
        float angleZ, angleX;
        std::size_t vertices;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 4}, {180.0f, 0.0f, 4}, {0.0f, 180.0f, 4}, {360.0f, 180.0f, 4},
        {30.0f, 0.0f, kGridVertices}, {0.0f, 30.0f, kGridVertices}, {179.0f, 0.0f, kGridVertices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angleZ << ", " << c.angleX);
        card->runAction(OrbitCamera::create(0.0f, 5.0f, 0.0f, c.angleZ, 0.0f, c.angleX, 0.0f));
        frame();
        ASSERT_NE(camera(), nullptr);
        EXPECT_EQ(camera()->isSquareOn(), c.vertices == 4u);
        EXPECT_EQ(drawnPoints().size(), c.vertices);
        if (c.vertices == 4u) {
            // Nothing foreshortened: the card keeps its box, mirrored or not.
            for (const Vec2& p : drawnPoints()) {
                EXPECT_TRUE(p.x == 200.0f || p.x == 300.0f) << p.x;
                EXPECT_TRUE(p.y == 100.0f || p.y == 240.0f) << p.y;
            }
        }
    }
}

TEST_F(EffectsTest, TheTurnIsSeenInPerspective) {
    card->runAction(OrbitCamera::create(1.0f, 5.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f));
    frame(0.5f);  // 45 degrees: the right edge has gone away from the eye
    const OrbitCameraEffect& c = *camera();
    const float left = c.project(Vec2(0.0f, 140.0f)).y - c.project(Vec2(0.0f, 0.0f)).y;
    const float right = c.project(Vec2(100.0f, 140.0f)).y - c.project(Vec2(100.0f, 0.0f)).y;
    EXPECT_GT(left, 140.0f);
    EXPECT_LT(right, 140.0f);
    // The centre line does not move.
    EXPECT_EQ(c.project(Vec2(50.0f, 70.0f)), Vec2(50.0f, 70.0f));

    // Tilting about the horizontal axis shortens the card vertically instead.
    card->runAction(OrbitCamera::create(0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 60.0f, 0.0f));
    frame();
    const float height = c.project(Vec2(50.0f, 140.0f)).y - c.project(Vec2(50.0f, 0.0f)).y;
    EXPECT_NEAR(height, 70.0f, 6.0f);  // cos 60 = 1/2, give or take the perspective
}

TEST_F(EffectsTest, AMirroredNodeTurnsTheSameWayAsAnUnmirroredOne) {
    // The camera sees the node as displayed, after its own flip: the second half of a
    // card flip (mirrored picture) must go on turning the way the first half did.
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "plain");
        card->setFlippedX(flipped);
        card->runAction(OrbitCamera::create(1.0f, 5.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f));
        frame(0.5f);  // 45 degrees: the displayed right edge has gone away from the eye
        float leftX = 1e9f, rightX = -1e9f;
        for (const Vec2& p : drawnPoints()) {
            leftX = std::min(leftX, p.x);
            rightX = std::max(rightX, p.x);
        }
        float leftLow = 1e9f, leftHigh = -1e9f, rightLow = 1e9f, rightHigh = -1e9f;
        for (const Vec2& p : drawnPoints()) {
            if (std::fabs(p.x - leftX) < 1e-3f) {
                leftLow = std::min(leftLow, p.y);
                leftHigh = std::max(leftHigh, p.y);
            }
            if (std::fabs(p.x - rightX) < 1e-3f) {
                rightLow = std::min(rightLow, p.y);
                rightHigh = std::max(rightHigh, p.y);
            }
        }
        EXPECT_GT(leftHigh - leftLow, 140.0f);
        EXPECT_LT(rightHigh - rightLow, 140.0f);
        card->stopAllActions();
        card->setEffect(nullptr);
    }
}

TEST_F(EffectsTest, ACardFlipChangesSidesAtSixtyFiveDegreesAndStaysTurned) {
    // The card flip: 0 -> 65 degrees, switch the picture, 65 -> 180 degrees.
    OrbitCameraEffect* atSwitch = nullptr;
    float angleAtSwitch = 0.0f;
    card->runAction(Sequence::create({OrbitCamera::create(0.2f, 5.0f, 0.0f, 0.0f, 65.0f, 0.0f, 0.0f),
                                      CallFunc::withNode([&](Node* n) {
                                          atSwitch = dynamic_cast<OrbitCameraEffect*>(n->getEffect());
                                          angleAtSwitch = atSwitch ? atSwitch->getAngleZ() : -1.0f;
                                          n->setFlippedX(true);
                                      }),
                                      OrbitCamera::create(0.2f, 5.0f, 0.0f, 65.0f, 115.0f, 0.0f, 0.0f)}));
    frames(12);
    EXPECT_EQ(angleAtSwitch, 65.0f);
    EXPECT_LT(camera()->getAngleZ(), 66.0f);  // the second turn starts at its own start
    frames(12);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    ASSERT_NE(camera(), nullptr);  // the camera stays after the flip
    EXPECT_EQ(camera(), atSwitch);  // one camera for both halves
    EXPECT_EQ(camera()->getAngleZ(), 180.0f);
    EXPECT_TRUE(card->isFlippedX());
    frame();
    // Mirrored by the flag and by the camera: drawn where it was, the right way round.
    float minX = 1e9f, maxX = -1e9f;
    for (const Vec2& p : drawnPoints()) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_FLOAT_EQ(minX, 200.0f);
    EXPECT_FLOAT_EQ(maxX, 300.0f);

    card->setEffect(nullptr);
    EXPECT_EQ(camera(), nullptr);
}

TEST_F(EffectsTest, WavesRunAcrossTheGridAndBendTheDrawing) {
    card->setPosition(0.0f, 0.0f);
    card->setContentSize(Size(150.0f, 60.0f));
    Waves3D* waves = Waves3D::create(10.0f, GridSize{10, 5}, 10, 5.0f);
    card->runAction(RepeatForever::create(waves));
    auto* effect = dynamic_cast<Waves3DEffect*>(card->getEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect, waves->getEffect());
    EXPECT_EQ(effect->columns(), 10);
    EXPECT_EQ(effect->rows(), 5);

    frames(10, 0.25f);  // 2.5 s: a quarter of the run, ten waves: phase 5 pi
    const float pi = std::numbers::pi_v<float>;
    EXPECT_NEAR(effect->getPhase(), 5.0f * pi, 1e-4f);
    EXPECT_EQ(effect->getAmplitude(), 5.0f);
    EXPECT_NEAR(effect->heightAt(Vec2(30.0f, 20.0f)), -5.0f * std::sin(0.5f), 1e-4f);

    // Every drawn vertex is a grid point lifted by the height there.
    const std::vector<Vec2> points = drawnPoints();
    ASSERT_FALSE(points.empty());
    int lifted = 0;
    for (const Vec2& p : points) {
        bool onGrid = false;
        for (int row = 0; row <= 5; ++row) {
            const float flatY = 60.0f * row / 5.0f;
            const float height = effect->heightAt(Vec2(p.x, flatY));
            if (std::fabs(p.y - (flatY + height)) < 2e-3f) {
                onGrid = true;
                if (std::fabs(height) > 0.5f) ++lifted;
                break;
            }
        }
        EXPECT_TRUE(onGrid) << p.x << ", " << p.y;
    }
    EXPECT_GT(lifted, 0);

    // Seamless over the repetition: a whole number of waves per run.
    frames(40, 0.25f);  // 12.5 s
    EXPECT_NEAR(std::fmod(effect->getPhase(), 2.0f * pi), std::fmod(5.0f * pi, 2.0f * pi), 1e-3f);

    // Stopped, the shape stays until the effect is taken off.
    card->stopAllActions();
    EXPECT_EQ(card->getEffect(), effect);
    card->setEffect(nullptr);
    EXPECT_EQ(card->getEffect(), nullptr);
}

TEST_F(EffectsTest, ACameraMoveReplacesAnotherEffect) {
    card->runAction(Waves3D::create(1.0f, GridSize{4, 4}, 1, 2.0f));
    frame();
    ASSERT_NE(dynamic_cast<Waves3DEffect*>(card->getEffect()), nullptr);
    card->stopAllActions();
    card->runAction(OrbitCamera::create(0.5f, 1.0f, 0.0f, 0.0f, 30.0f, 0.0f, 0.0f));
    ASSERT_NE(camera(), nullptr);
    EXPECT_EQ(camera()->getContentSize(), Size(100.0f, 140.0f));
}

}  // namespace
