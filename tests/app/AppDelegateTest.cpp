// The application's start-up through the host's surface hook, and the background and
// foreground: the engine's clock and the music stop and start again, the scene stays.

#include <gtest/gtest.h>

#include <memory>

#include "GameAssetsFixture.h"
#include "TurnsOnCallingThread.h"
#include "app/AppDelegate.h"
#include "app/AppLauncher.h"
#include "app/LogoScene.h"
#include "common/StartUp.h"
#include "profile/Settings.h"
#include "scenes/MenuScene.h"
#include "stage/base/Ref.h"
#include "stage/render/TextureCache.h"
#include "stage/headless/HeadlessAudioBackend.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/services/Audio.h"

namespace {

using Kind = stage::AudioCall::Kind;

// Returns the first direct child of type T, without searching deeper. A null scene gives null, so
// the result of running() can be passed in unchecked.
template <class T>
T* layerOf(stage::Scene* scene) {
    if (!scene) return nullptr;
    for (stage::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

class AppDelegateTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        auto audio = std::make_unique<stage::HeadlessAudioBackend>();
        sound = audio.get();
        stage::Audio::shared().setBackend(std::move(audio));
        zq::StartUp::resetForTesting();
        AppLauncher::resetForTesting();
        AppLauncher::registerWithStartUp();
    }
    void TearDown() override {
        clearScreen();
        stage::Stage::instance().reset();
        AppLauncher::resetForTesting();
        zq::StartUp::resetForTesting();
        stage::Audio::shared().setBackend(nullptr);
        GameAssetsTest::TearDown();
    }
    stage::Scene* running() const { return stage::Stage::instance().getRunningScene(); }
    // The prepared table's computer turns are decided at once, so none is in flight when
    // a test ends.
    enginetest::TurnsOnCallingThread turns;

    stage::HeadlessAudioBackend* sound = nullptr;
};

TEST_F(AppDelegateTest, TheFirstSurfaceLaunchesTheLogoInFrontOfTheMenuWithMusic) {
    zq::StartUp::surfaceCreated(1280, 720);
    ASSERT_TRUE(AppLauncher::isLaunched());
    const stage::Stage& stage = stage::Stage::instance();
    EXPECT_EQ(stage.getDesignSize().width, AppDelegate::kDesignWidth);
    EXPECT_EQ(stage.getDesignSize().height, AppDelegate::kDesignHeight);
    EXPECT_EQ(stage.getFitPolicy(), stage::FitPolicy::ExactFit);
    EXPECT_DOUBLE_EQ(stage.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(stage.isDisplayStats());
    frame();
    LogoScene* logo = layerOf<LogoScene>(running());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getNextScene(), nullptr) << "the logo's first frame waits for no menu";
    EXPECT_EQ(stage::TextureCache::shared().size(), 3u) << "the first frame has the logo's three pictures only";
    EXPECT_EQ(sound->count(Kind::PlayMusic), 0u) << "loading the track is no part of the first frame";
    frame();
    EXPECT_EQ(sound->count(Kind::PlayMusic), 1u) << "the music starts with the logo's second frame";
    ASSERT_NE(logo->getNextScene(), nullptr);
    EXPECT_NE(layerOf<MenuScene>(logo->getNextScene()), nullptr) << "the menu is built behind the logo's first frame";

    frames(static_cast<int>(3.2f / kFrame));
    EXPECT_NE(layerOf<MenuScene>(running()), nullptr);
    EXPECT_FALSE(stage.isInTransition());
}

// Where the backend decodes in the background, the menu's and its table's pictures are
// only sized when the menu is built behind the logo; the logo waits for them as for
// preloads and leaves for a menu whose every picture is in.
TEST_F(AppDelegateTest, WithBackgroundDecodingTheLogoShowsFirstAndLeavesOnlyForAWholeMenu) {
    backend.setDecodesInBackground(true);
    zq::StartUp::surfaceCreated(1024, 600);
    ASSERT_TRUE(AppLauncher::isLaunched());
    frame();  // the logo's first frame
    LogoScene* logo = layerOf<LogoScene>(running());
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->getLabelSprite()->getTexture()->isLoaded()) << "the logo's own pictures are there at once";
    EXPECT_TRUE(stage::TextureCache::shared().decodingPaths().empty()) << "nothing else is asked for yet";
    frame();  // the menu is built behind it; the decoders start after this frame
    const std::vector<std::string> decoding = stage::TextureCache::shared().decodingPaths();
    EXPECT_FALSE(decoding.empty()) << "the menu's pictures are left to the decoders";
    EXPECT_EQ(logo->getImageCount(), static_cast<int>(decoding.size()));
    EXPECT_NE(layerOf<MenuScene>(logo->getNextScene()), nullptr) << "the menu is built behind the logo";

    // The logo goes with its scene when it leaves; the test keeps it to read its counts.
    const stage::Ref<LogoScene> keptLogo(logo);
    stage::TextureCache::shared().waitForPendingLoads();
    frames(static_cast<int>(3.2f / kFrame));
    EXPECT_TRUE(stage::TextureCache::shared().decodingPaths().empty());
    EXPECT_EQ(logo->getLoadedCount(), logo->getImageCount());
    EXPECT_NE(layerOf<MenuScene>(running()), nullptr);
    for (const std::string& path : decoding) {
        const stage::Texture* texture = stage::TextureCache::shared().getTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_TRUE(texture->isLoaded()) << path;
    }
}

// A host that asks for the logo's pictures before it makes its surface (the desktop
// program, while its window opens) spares the launch their decoding.
TEST_F(AppDelegateTest, LogoPicturesPrefetchedBeforeTheSurfaceAreNotDecodedAtLaunch) {
    const struct {
        const char* name;
        bool prefetched;
        std::size_t decodedAtLaunch;
    } cases[] = {{"prefetched", true, 0u}, {"not prefetched", false, 3u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Stage::instance().reset();
        AppLauncher::resetForTesting();
        zq::StartUp::resetForTesting();
        AppLauncher::registerWithStartUp();
        if (c.prefetched) {
            AppLauncher::prefetchLogo();
            stage::TextureCache::shared().waitForPendingLoads();
        }
        const std::size_t before = stage::TextureCache::shared().mainThreadDecodeCount();
        zq::StartUp::surfaceCreated(1024, 600);
        ASSERT_TRUE(AppLauncher::isLaunched());
        EXPECT_EQ(stage::TextureCache::shared().mainThreadDecodeCount() - before, c.decodedAtLaunch);
        LogoScene* logo = layerOf<LogoScene>(running());
        if (!logo) {
            frame();
            logo = layerOf<LogoScene>(running());
        }
        ASSERT_NE(logo, nullptr);
        for (const stage::Sprite* sprite : {logo->getLabelSprite(), logo->getStudiosSprite(), logo->getBottomSprite()}) {
            EXPECT_TRUE(sprite->getTexture()->isLoaded());
            EXPECT_GT(sprite->getContentSize().width, 0.0f);
        }
    }
}

TEST_F(AppDelegateTest, ALaterSurfaceNeitherRestartsTheApplicationNorTheLogo) {
    zq::StartUp::surfaceCreated(1024, 600);
    AppDelegate* app = AppLauncher::application();
    frame();
    stage::Scene* first = running();
    zq::StartUp::surfaceCreated(1024, 600);
    frame();
    EXPECT_EQ(AppLauncher::application(), app);
    EXPECT_EQ(running(), first);
    // The count runs from the start of the test, so 1 means that the second surface started no
    // music.
    EXPECT_EQ(sound->count(Kind::PlayMusic), 1u);
}

TEST_F(AppDelegateTest, GoingToTheBackgroundBeforeTheMusicStartsStartsItOnlyOnComingBack) {
    zq::StartUp::surfaceCreated(1024, 600);
    AppDelegate* app = AppLauncher::application();
    ASSERT_NE(app, nullptr);
    frame();  // the logo's first frame: no music yet
    app->applicationDidEnterBackground();
    frames(10);
    EXPECT_EQ(sound->count(Kind::PlayMusic), 0u) << "no music starts in the background";
    app->applicationWillEnterForeground();
    frame();
    EXPECT_EQ(sound->count(Kind::PlayMusic), 1u);
    EXPECT_NE(layerOf<MenuScene>(layerOf<LogoScene>(running())->getNextScene()), nullptr);
}

TEST_F(AppDelegateTest, TheBackgroundStopsTheClockAndTheMusicAndTheForegroundStartsThem) {
    zq::StartUp::surfaceCreated(1024, 600);
    AppDelegate* app = AppLauncher::application();
    ASSERT_NE(app, nullptr);
    frames(2);  // the music starts with the logo's second frame
    stage::Scene* logoScene = running();
    ASSERT_NE(layerOf<LogoScene>(logoScene), nullptr);
    ASSERT_EQ(sound->count(Kind::PlayMusic), 1u);
    app->applicationDidEnterBackground();
    EXPECT_TRUE(stage::Stage::instance().isPaused());
    EXPECT_EQ(sound->count(Kind::PauseMusic), 1u);
    frames(static_cast<int>(4.0f / kFrame));
    EXPECT_EQ(running(), logoScene) << "the logo waits while in the background";

    app->applicationWillEnterForeground();
    EXPECT_FALSE(stage::Stage::instance().isPaused());
    EXPECT_EQ(sound->count(Kind::ResumeMusic), 1u);

    // With the music switched off, coming back leaves it paused.
    Settings::setMusic(false);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(sound->count(Kind::ResumeMusic), 1u);
    EXPECT_FALSE(stage::Stage::instance().isPaused());
}

}  // namespace
