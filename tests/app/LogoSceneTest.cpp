// The logo: when it leaves for the next scene, with and without preloads, with a preload
// that fails, and only once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "app/LogoScene.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace {

// Runs a logo scene frame by frame on a simulated clock and checks when it gives way to the scene
// behind it. The tests start a logo, advance time to just before and just after the expected
// departure, and read the stage's state at both points. The fixture's own reference to the next
// scene keeps it alive for comparison after the logo has dropped its reference.
class LogoSceneTest : public GameAssetsTest {
protected:
    // A logo in front of `next`, run as the first scene.
    LogoScene* runLogo(const std::vector<std::string>& paths, float delay) {
        next = stage::Scene::create();
        LogoScene* logo = LogoScene::create(next.get(), paths, delay, LogoScene::kDefaultLabelScale);
        EXPECT_NE(logo, nullptr);
        stage::Scene* holder = stage::Scene::create();
        holder->addChild(logo);
        stage::Stage::instance().runWithScene(holder);
        return logo;
    }
    // Frames until `seconds` have passed since the logo started.
    void runUntil(float seconds) {
        // `seconds` is an absolute time since the start, not a duration: runUntil(2.55f) after
        // runUntil(2.45f) adds about 0.1 s. It stops before overshooting, and a time already
        // reached runs no frame. Direct frame() calls are not counted in elapsed_.
        while (elapsed_ + kFrame <= seconds) {
            frame();
            elapsed_ += kFrame;
        }
    }
    bool leaving() const { return stage::Stage::instance().isInTransition(); }
    // False during the transition as well, so a test can tell "on the way" from "arrived".
    bool onNext() const { return stage::Stage::instance().getRunningScene() == next.get() && !leaving(); }

    stage::Ref<stage::Scene> next;
    float elapsed_ = 0.0f;
};

TEST_F(LogoSceneTest, WithoutPreloadsItLeavesWhenTheWaitingEnds) {
    LogoScene* logo = runLogo({}, LogoScene::kDefaultDelay);
    ASSERT_NE(logo, nullptr);
    runUntil(0.25f);
    EXPECT_GT(logo->getLabelSprite()->getOpacity(), 0) << "the label fades in";
    // 2.45 s and 2.55 s bracket the departure, so leaving too early fails as surely as leaving too
    // late.
    runUntil(2.45f);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(logo->getStudiosSprite()->getPosition(), (stage::Vec2{87.0f, 1.0f})) << "the name slid into place";
    runUntil(2.55f);
    EXPECT_TRUE(leaving());
    runUntil(3.1f);
    EXPECT_TRUE(onNext());
}

TEST_F(LogoSceneTest, APreloadThatFailsStillCountsSoTheLogoLeaves) {
    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "nineseats-logo-broken.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the logo asks for the file.
    std::ofstream(broken) << "not a picture";
    LogoScene* logo = runLogo({"menu/bg.png", broken.string(), "logo/none.png"}, 0.2f);
    ASSERT_NE(logo, nullptr);
    // Preloads begin at 0.5 s; waiting for pending loads any earlier would find none of them
    // started.
    runUntil(0.6f);
    stage::TextureCache::shared().waitForPendingLoads();
    runUntil(1.3f);
    EXPECT_EQ(logo->getLoadedCount(), 3);
    EXPECT_EQ(logo->getImageCount(), 3);
    runUntil(2.0f);
    EXPECT_TRUE(onNext());
    int logged = 0;
    // The comparison yields 0 or 1, so this counts matching lines, not occurrences.
    for (const std::string& line : logLines) logged += line.find("logo: preloading") != std::string::npos;
    EXPECT_EQ(logged, 2) << "the broken and the missing image";
    std::filesystem::remove(broken);
}

TEST_F(LogoSceneTest, PreloadsFinishingAfterTheWaitingLeaveAtTheLastOneAndOnlyOnce) {
    LogoScene* logo = runLogo({"menu/bg.png", "menu/button.png"}, 0.1f);
    ASSERT_NE(logo, nullptr);
    runUntil(0.1f);
    // Called by hand at 0.1 s, before the real preloads begin, so the test alone decides the order
    // of events.
    logo->callback();  // the waiting is over before any preload has finished
    EXPECT_TRUE(logo->isDelayOver());
    EXPECT_FALSE(leaving());
    // One of two pictures reported: the count is still short and the logo has to stay. A null
    // texture counts as finished too.
    logo->loadImageCallBack(nullptr, "menu/bg.png");
    EXPECT_FALSE(leaving());
    logo->loadImageCallBack(nullptr, "menu/button.png");
    frame();
    EXPECT_TRUE(leaving()) << "leaves as soon as the last preload is in";
    runUntil(0.8f);
    ASSERT_TRUE(onNext());
    // The real preloads and the end of the animation come later and change nothing.
    stage::TextureCache::shared().waitForPendingLoads();
    runUntil(1.5f);
    EXPECT_TRUE(onNext());
}

TEST_F(LogoSceneTest, ASecondCallbackAfterLeavingChangesNothing) {
    LogoScene* logo = runLogo({}, 0.1f);
    ASSERT_NE(logo, nullptr);
    // Leaving releases the logo's scene; without this reference the later calls would use a
    // destroyed object.
    stage::Ref<LogoScene> held = logo;
    runUntil(1.8f);
    ASSERT_TRUE(onNext());
    EXPECT_EQ(held->getNextScene(), nullptr) << "the reference on the next scene is dropped";
    held->callback();
    frame();
    EXPECT_TRUE(onNext());
}

// A logo made without a next scene gets it (and pictures to wait for) later, as the
// application hands over the menu built behind the logo's first frame.
struct HandOverCase {
    const char* name;
    float handedAt;               // seconds after the logo started
    std::vector<std::string> paths;
    float leavesBy;               // the logo is leaving (or gone) by then, and not before
    // In seconds from the start. Where it lies before handedAt, the check falls straight after the
    // handover, with no frame in between.
    float notBefore;
};

TEST_F(LogoSceneTest, ANextSceneHandedOverLaterIsLeftForOnceItsPicturesAreIn) {
    // For the fourth case, the clock stands at about 2.7 s at handover, runUntil(2.65f) does
    // nothing, and the logo must be leaving by 2.72 s, almost at once.
    const HandOverCase cases[] = {
        {"before the preloads begin, no pictures", 0.1f, {}, 2.55f, 2.45f},
        {"before the preloads begin, with pictures", 0.1f, {"menu/bg.png", "menu/button.png"}, 2.55f, 2.45f},
        {"after the preloads began", 0.8f, {"menu/bg.png"}, 2.55f, 2.45f},
        {"after the waiting, no pictures", 2.7f, {}, 2.72f, 2.65f},
        {"after the waiting, with a picture", 2.7f, {"menu/bg.png"}, 2.8f, 2.65f},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Stage::instance().reset();
        // Cases share picture paths; one left in the cache would already be loaded for the next
        // case.
        stage::TextureCache::shared().removeAllTextures();
        elapsed_ = 0.0f;
        next = stage::Scene::create();
        stage::Ref<LogoScene> logo = LogoScene::create(nullptr, {}, LogoScene::kDefaultDelay, 1.0f);
        ASSERT_TRUE(logo);
        stage::Scene* holder = stage::Scene::create();
        holder->addChild(logo.get());
        stage::Stage::instance().runWithScene(holder);
        runUntil(c.handedAt);
        EXPECT_FALSE(leaving()) << "nothing to leave for yet";
        logo->setNextScene(next.get(), c.paths);
        EXPECT_EQ(logo->getImageCount(), static_cast<int>(c.paths.size()));
        runUntil(std::max(c.handedAt, 0.6f));  // the preloads have begun (at 0.5 s)
        stage::TextureCache::shared().waitForPendingLoads();
        runUntil(c.notBefore);
        EXPECT_FALSE(leaving());
        EXPECT_FALSE(onNext());
        runUntil(c.leavesBy);
        EXPECT_TRUE(leaving() || onNext());
        EXPECT_EQ(logo->getLoadedCount(), logo->getImageCount());
        runUntil(c.leavesBy + 0.6f);
        EXPECT_TRUE(onNext());
        EXPECT_EQ(logo->getNextScene(), nullptr) << "left once, the reference dropped";
    }
}

TEST_F(LogoSceneTest, TheFactoriesCopyThePathsAndTakeTheirDefaults) {
    std::vector<std::string> paths{"menu/bg.png"};
    stage::Ref<stage::Scene> nextScene = stage::Scene::create();
    stage::Ref<stage::Scene> logo = LogoScene::scene(nextScene.get(), paths);
    ASSERT_TRUE(logo);
    // Emptying the caller's list shows the logo kept its own copy: its count is still 1.
    paths.clear();
    auto* layer = dynamic_cast<LogoScene*>(logo->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getImageCount(), 1);
    EXPECT_EQ(layer->getLabelSprite()->getScaleY(), 1.0f);
    stage::Ref<stage::Scene> scaled = LogoScene::scene(nextScene.get(), paths, 1.0f, 0.5f);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(dynamic_cast<LogoScene*>(scaled->getChildren().at(0))->getLabelSprite()->getScaleY(), 0.5f);
}

}  // namespace
