/*
 * Runs particle systems in a scene for a set number of frames, then checks their live count, their
 * active state, their parent or the vertices they drew. The expected values follow from sixty
 * frames to the second, so a frame count divided by 60 gives the age of the system. A system has
 * to be added to the scene before frames are run, since the scene is what drives it. Finishing has
 * two stages: emission stops first, and the system is done once its last particle has died.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "stage/ui/Particles.h"

namespace {

using stage::ParticleConfig;
using stage::Particles;
using stage::Vec2;

class ParticlesTest : public WidgetTest {};

TEST_F(ParticlesTest, ExplosionSendsItsWholeCountOutAtOnceAndStops) {
    Particles* burst = Particles::createExplosion(50);
    ASSERT_TRUE(burst);
    burst->setSeed(7);
    scene->addChild(burst);
    // 7 / 60 is about 0.117 s, just over the burst.
    frames(7);  // past the 0.1 s burst
    EXPECT_EQ(burst->getParticleCount(), 50u);
    EXPECT_FALSE(burst->isActive());
    frames(10);
    EXPECT_EQ(burst->getParticleCount(), 50u) << "no more than the count, and none dies this early";
}

TEST_F(ParticlesTest, FinishedSystemRemovesItselfOnlyWithAutoRemoval) {
    ParticleConfig c = ParticleConfig::explosion(10);
    c.life = 0.5f;
    c.lifeVar = 0.0f;
    Particles* kept = Particles::create(c);
    Particles* removed = Particles::create(c);
    removed->setAutoRemoveOnFinish(true);
    // Holds a reference so that the system can still be asked for its parent after the scene has
    // let it go.
    stage::Ref<Particles> watch = removed;
    scene->addChild(kept);
    scene->addChild(removed);
    // 20 frames are 0.33 s: emission is over, but the particles live 0.5 s. The 30 frames further
    // down bring the age to 0.83 s, past 0.1 + 0.5.
    frames(20);
    EXPECT_EQ(removed->getParent(), scene.get()) << "particles still alive";
    frames(30);
    EXPECT_EQ(kept->getParticleCount(), 0u);
    EXPECT_EQ(kept->getParent(), scene.get());
    EXPECT_EQ(watch->getParent(), nullptr);
}

TEST_F(ParticlesTest, ResetStartsTheBurstAgain) {
    ParticleConfig c = ParticleConfig::explosion(20);
    c.life = 0.2f;
    c.lifeVar = 0.0f;
    Particles* p = Particles::create(c);
    scene->addChild(p);
    // Half a second, longer than the 0.1 s burst and the 0.2 s life together, so the system is
    // empty before it is reset.
    frames(30);
    EXPECT_EQ(p->getParticleCount(), 0u);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    frames(7);
    EXPECT_EQ(p->getParticleCount(), 20u);
}

TEST_F(ParticlesTest, AutoRemovedSystemPutBackAndResetBurstsAndGoesAgain) {
    ParticleConfig c = ParticleConfig::explosion(20);
    c.life = 0.2f;
    c.lifeVar = 0.0f;
    // The Ref keeps the system alive between rounds, when it has no parent.
    stage::Ref<Particles> p = Particles::create(c);
    p->setAutoRemoveOnFinish(true);
    for (int round = 0; round < 2; ++round) {
        // In the second round the system has already finished, so without the reset it would have
        // nothing left to emit.
        p->resetSystem();
        scene->addChild(p.get());
        frames(7);
        EXPECT_EQ(p->getParticleCount(), 20u) << "round " << round;
        frames(30);
        EXPECT_EQ(p->getParent(), nullptr) << "round " << round;
    }
}

TEST_F(ParticlesTest, SteadyEmitterFollowsItsRate) {
    ParticleConfig c;
    c.totalParticles = 1000;
    c.emissionRate = 30.0f;
    c.life = 10.0f;
    Particles* p = Particles::create(c);
    scene->addChild(p);
    frames(60);
    // One second at 30 per second gives 30. The limit of 1000 is not reached, and the long life
    // keeps early particles in the count. The tolerance of 1 allows for rounding at the frame
    // edges.
    EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 30.0, 1.0);
    EXPECT_TRUE(p->isActive()) << "a negative duration emits for ever";
}

TEST_F(ParticlesTest, ParticlesFlyWithTheirSpeedUnderGravityAndTakeTheirColours) {
    ParticleConfig c = ParticleConfig::explosion(1);
    c.angle = 0.0f;  // to the right
    c.angleVar = 0.0f;
    c.speed = 100.0f;
    c.speedVar = 0.0f;
    c.gravity = Vec2(0, -100);
    c.life = 2.0f;
    c.lifeVar = 0.0f;
    c.startSize = 10.0f;
    c.startSizeVar = 0.0f;
    // A negative end size keeps the start size: the quad is still 10 wide at half its life, as the
    // last check shows.
    c.endSize = -1.0f;
    c.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    c.startColorVar = {0, 0, 0, 0};
    c.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
    c.endColorVar = {0, 0, 0, 0};
    c.blend = stage::BlendFunc::alphaBlend();
    stage::Texture* sheet = solid("sheet", 64, 32);
    // The rectangle covers x from 32 to 64 of a sheet 64 wide, so u can only be 32 / 64 = 0.5 or
    // 64 / 64 = 1.
    Particles* p = Particles::create(c, sheet, stage::Rect(32, 0, 32, 32));
    p->setPosition(Vec2(100, 300));
    scene->addChild(p);
    frames(61);  // one frame to be born, then a second of flight
    const auto& calls = backend.lastFrame().calls;
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].vertices.size(), 4u);
    float cx = 0, cy = 0;
    // The mean of the four corners is the centre of the particle.
    for (const stage::Vertex& v : calls[0].vertices) {
        cx += v.x / 4;
        cy += v.y / 4;
        EXPECT_EQ(v.color, (stage::Color4B{255, 0, 0, 255}));
        EXPECT_TRUE(v.u == 0.5f || v.u == 1.0f) << "the right half of the sheet";
    }
    // x moves 100 per second; y falls by about g t^2 / 2 (stepped per frame) = 50.
    EXPECT_NEAR(cx, 200.0f, 2.0f);
    // Vertex y grows downwards while the scene's y grows upwards, so the fall of 50 is added:
    // about 350.
    EXPECT_NEAR(cy, 600.0f - 300.0f + 50.0f, 2.0f);
    EXPECT_NEAR(calls[0].vertices[1].x - calls[0].vertices[0].x, 10.0f, 0.01f);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    // Rebuilds the stage and the scene on each call, so that two runs differ in nothing but the
    // seed. The seed is set before the first frame, ahead of any particle being born.
    auto positions = [this](std::uint32_t seed) {
        stage::Stage::instance().reset();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        Particles* p = Particles::createExplosion(5);
        p->setSeed(seed);
        scene->addChild(p);
        frames(10);
        std::vector<float> xs;
        for (const stage::Vertex& v : backend.lastFrame().calls.at(0).vertices) xs.push_back(v.x);
        return xs;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

TEST_F(ParticlesTest, LongerDurationSpreadsTheBurstAndColourSettersApply) {
    Particles* p = Particles::createExplosion(60);
    p->setDuration(0.5f);
    p->setStartColor({1, 1, 1, 1}, {0, 0, 0, 1});
    p->setEndColor({1, 1, 1, 1}, {0, 0, 0, 1});
    scene->addChild(p);
    frames(15);  // a quarter of a second
    // 0.25 s of a 0.5 s burst releases half of the 60 particles. The 20 frames that follow bring
    // the age to 0.58 s, past the end of emission.
    EXPECT_NEAR(static_cast<double>(p->getParticleCount()), 30.0, 3.0);
    EXPECT_TRUE(p->isActive());
    frames(20);
    EXPECT_EQ(p->getParticleCount(), 60u);
    EXPECT_FALSE(p->isActive());
    for (const stage::Vertex& v : backend.lastFrame().calls.at(0).vertices) {
        EXPECT_EQ(v.color.rgb(), (stage::Color3B{255, 255, 255})) << "white, only the alpha varies";
    }
}

TEST_F(ParticlesTest, EmptyCountIsRefused) {
    ParticleConfig c;
    c.totalParticles = 0;
    EXPECT_EQ(Particles::create(c), nullptr);
}

}  // namespace
