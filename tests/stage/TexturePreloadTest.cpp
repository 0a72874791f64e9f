// The texture cache's preloading: pictures decoded by the pool whatever the backend,
// uploaded a frame's budget at a time in the order asked, and later loads of them (sync
// or async) served without a decode on the main thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;
using stage::TextureCache;

// Fixtures: rgba_3x2.png (6 pixels), gray_2x2.png (4), palette_2x1.png (2), broken.png.
class TexturePreloadTest : public StageTest {
protected:
    // The asset root is the fixtures folder beside this source, taken from __FILE__, so the short
    // picture names below resolve there. The scene is held in a member because tests pass it to
    // the cache as the target of an asynchronous load.
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    // The cache is shared and outlives a test, so a budget set by one test would change the frame
    // counts of the next. The scene reference is dropped before the base fixture tears the stage
    // down.
    void TearDown() override {
        cache().setPreloadPixelsPerFrame(TextureCache::kPreloadPixelsPerFrame);
        scene = nullptr;
        StageTest::TearDown();
        stage::FileUtils::setAssetRoot("");
    }
    static TextureCache& cache() { return TextureCache::shared(); }
    // Keeps the order of `paths`, so a result can be compared directly with an expected list. It
    // looks pictures up without loading them, which lets it be called between frames without
    // disturbing the preload.
    static std::vector<std::string> cached(const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        for (const std::string& p : paths)
            if (cache().getTexture(p)) out.push_back(p);
        return out;
    }

    stage::Ref<stage::Scene> scene;
};

TEST_F(TexturePreloadTest, UploadsKeepToTheFrameBudgetInTheOrderAsked) {
    const std::vector<std::string> paths = {"rgba_3x2.png", "gray_2x2.png", "palette_2x1.png"};
    struct Case {
        std::size_t budget;
        // Entry i is what must be cached after frame i + 1, so the length of the list is also the
        // number of frames the case runs.
        std::vector<std::vector<std::string>> cachedAfterFrame;
    };
    const std::vector<std::string> first = {"rgba_3x2.png"}, two = {"rgba_3x2.png", "gray_2x2.png"};
    // With budget 1 or 3, rgba_3x2 takes frames 1 and 2 at one row each, gray_2x2 frames 3 and 4,
    // and palette_2x1 frame 5. Budget 6 is filled by the first picture, then by the other two (4 +
    // 2). Budget 12 holds all three (6 + 4 + 2).
    const Case cases[] = {
        // A picture bigger than the budget goes up a band of rows a frame (at least one
        // row) and is cached once whole; nothing else goes up in its frames.
        {1, {{}, first, first, two, paths}},
        {3, {{}, first, first, two, paths}},
        {6, {first, paths}},
        {12, {paths}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("budget " + std::to_string(c.budget));
        // Pictures left cached by the previous case would not be preloaded again, and the counts
        // would start wrong.
        cache().removeAllTextures();
        cache().setPreloadPixelsPerFrame(c.budget);
        cache().preload(paths);
        EXPECT_TRUE(cached(paths).empty()) << "nothing is uploaded before a frame";
        // Waits for the decodes but uploads nothing, so the frames that follow depend on the
        // budget alone and not on how fast the pool is.
        cache().waitForPendingLoads();
        for (const std::vector<std::string>& expected : c.cachedAfterFrame) {
            backend.step(kFrame);
            EXPECT_EQ(cached(paths), expected);
        }
        EXPECT_EQ(cache().preloadingCount(), 0u);
        EXPECT_EQ(cache().pendingLoadCount(), 0u);
    }
}

TEST_F(TexturePreloadTest, APictureUploadedInBandsHasAllItsPixels) {
    cache().setPreloadPixelsPerFrame(1);
    cache().preload({"rgba_3x2.png"});
    cache().waitForPendingLoads();
    backend.steps(2, kFrame);  // one row of three pixels a frame
    stage::Texture* texture = cache().getTexture("rgba_3x2.png");
    ASSERT_NE(texture, nullptr);
    const stage::Image* uploaded = backend.textureImage(texture->getHandle());
    ASSERT_NE(uploaded, nullptr);
    // Decoded straight from the file, bypassing the cache, as a reference: a band put at the wrong
    // row or left out would make the pixels differ.
    const std::optional<stage::Image> own = stage::Image::load(stage::FileUtils::fullPath("rgba_3x2.png"));
    ASSERT_TRUE(own);
    EXPECT_EQ(uploaded->pixels(), own->pixels());
}

TEST_F(TexturePreloadTest, ALoadOfAPictureHalfUploadedInBandsFinishesItAtOnce) {
    // The counter belongs to the shared cache and may not start at zero, so tests compare it with
    // its value at their start.
    const std::size_t before = cache().mainThreadDecodeCount();
    cache().setPreloadPixelsPerFrame(1);
    cache().preload({"rgba_3x2.png"});
    cache().waitForPendingLoads();
    backend.step(kFrame);  // the first of its two rows
    EXPECT_EQ(cache().getTexture("rgba_3x2.png"), nullptr);
    // No frame runs between this call and the checks, so the second row has to be uploaded inside
    // the load itself.
    stage::Sprite* sprite = stage::Sprite::create("rgba_3x2.png");
    ASSERT_NE(sprite, nullptr);
    const stage::Image* uploaded = backend.textureImage(sprite->getTexture()->getHandle());
    ASSERT_NE(uploaded, nullptr);
    const std::optional<stage::Image> own = stage::Image::load(stage::FileUtils::fullPath("rgba_3x2.png"));
    ASSERT_TRUE(own);
    EXPECT_EQ(uploaded->pixels(), own->pixels());
    EXPECT_EQ(cache().preloadingCount(), 0u);
    EXPECT_EQ(cache().mainThreadDecodeCount(), before);
}

TEST_F(TexturePreloadTest, LaterLoadsOfPreloadedPicturesDecodeNothingOnTheMainThread) {
    const std::vector<std::string> paths = {"rgba_3x2.png", "gray_2x2.png", "palette_2x1.png"};
    const std::size_t before = cache().mainThreadDecodeCount();
    cache().preload(paths);
    cache().waitForPendingLoads();
    // One frame is enough because the default budget is expected to cover the 12 pixels of the
    // three pictures.
    backend.step(kFrame);
    for (const std::string& path : paths) {
        stage::Texture* preloaded = cache().getTexture(path);
        ASSERT_NE(preloaded, nullptr) << path;
        stage::Sprite* sprite = stage::Sprite::create(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->getTexture(), preloaded) << path;
        EXPECT_TRUE(sprite->getTexture()->isLoaded()) << path;
    }
    EXPECT_EQ(cache().mainThreadDecodeCount(), before);
    // A sprite loaded without a preload is a decode on the main thread.
    cache().removeAllTextures();
    // The counterpart of the check above: it shows that the counter does move when a decode
    // happens, so an unchanged count means something.
    ASSERT_NE(stage::Sprite::create("gray_2x2.png"), nullptr);
    EXPECT_EQ(cache().mainThreadDecodeCount(), before + 1);
}

TEST_F(TexturePreloadTest, ALoadOfAPictureStillPreloadingWaitsForThePoolInsteadOfDecoding) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "backend decodes in the background" : "backend decodes at once");
        cache().removeAllTextures();
        backend.setDecodesInBackground(background);
        const std::size_t before = cache().mainThreadDecodeCount();
        // The sprite's picture is second in the queue, so its load has to be served ahead of
        // rgba_3x2.png, which stays counted as preloading.
        cache().preload({"rgba_3x2.png", "gray_2x2.png"});
        stage::Sprite* sprite = stage::Sprite::create("gray_2x2.png");  // no frame has run
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), stage::Size(2, 2));
        EXPECT_TRUE(sprite->getTexture()->isLoaded());
        EXPECT_EQ(cache().mainThreadDecodeCount(), before);
        EXPECT_EQ(cache().preloadingCount(), 1u) << "the other picture is still on its way";
        cache().waitForPendingLoads();
        backend.step(kFrame);
        EXPECT_EQ(cache().preloadingCount(), 0u);
        EXPECT_EQ(cache().mainThreadDecodeCount(), before);
    }
    backend.setDecodesInBackground(false);
}

TEST_F(TexturePreloadTest, AnAsynchronousLoadOfAPreloadingPictureCompletesOnceItIsUploaded) {
    const std::size_t before = cache().mainThreadDecodeCount();
    // Exactly the 6 pixels of rgba_3x2.png, which leaves nothing in the first frame for
    // gray_2x2.png and puts its completion in the second.
    cache().setPreloadPixelsPerFrame(6);
    cache().preload({"rgba_3x2.png", "gray_2x2.png"});
    std::vector<stage::Texture*> completed;
    cache().addImageAsync("gray_2x2.png", scene.get(), [&](stage::Texture* t) { completed.push_back(t); });
    cache().waitForPendingLoads();
    backend.step(kFrame);  // only the first picture fits the budget
    EXPECT_TRUE(completed.empty());
    backend.step(kFrame);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], cache().getTexture("gray_2x2.png"));
    // Needed beside the comparison above, which would also hold if both pointers were null.
    EXPECT_NE(completed[0], nullptr);
    EXPECT_EQ(cache().mainThreadDecodeCount(), before);
}

// A failed decode still leaves the preloading count, and the failure is remembered: the later
// sprite gets null with no decode on the main thread, and the path is listed as missing once.
TEST_F(TexturePreloadTest, APictureThatCannotBeDecodedIsMissingWithoutASecondTry) {
    const std::size_t before = cache().mainThreadDecodeCount();
    cache().preload({"broken.png"});
    cache().waitForPendingLoads();
    backend.step(kFrame);
    EXPECT_EQ(cache().preloadingCount(), 0u);
    EXPECT_EQ(stage::Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(cache().missingPaths(), std::vector<std::string>{"broken.png"});
    EXPECT_EQ(cache().mainThreadDecodeCount(), before);
}

// Covers a repeat within one call, a repeat across calls while the picture is on its way, and a
// request once it is cached. Four requests for two distinct pictures count as 2; after the upload,
// asking again leaves the count at 0 with no further frame.
TEST_F(TexturePreloadTest, PicturesCachedOrOnTheirWayAreNotAskedForAgain) {
    cache().preload({"gray_2x2.png", "gray_2x2.png", "rgba_3x2.png"});
    cache().preload({"gray_2x2.png"});
    EXPECT_EQ(cache().preloadingCount(), 2u);
    cache().waitForPendingLoads();
    backend.step(kFrame);
    cache().preload({"gray_2x2.png", "rgba_3x2.png"});
    EXPECT_EQ(cache().preloadingCount(), 0u);
}

}  // namespace
