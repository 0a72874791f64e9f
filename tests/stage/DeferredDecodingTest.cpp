// The texture cache's deferred decoding: pictures asked for while building are sized at
// once from their headers, decoded by the pool after the next frame, drawn only once
// their pixels are in, and an asynchronous load of one completes only then.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/base/FileUtils.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;
using stage::Size;
using stage::TextureCache;

// Fixtures: rgba_3x2.png, gray_2x2.png, palette_2x1.png, broken.png (not an image).
class DeferredDecodingTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The fixture paths in the tests are relative to this folder, found from the source file's
        // own path. The last test points the root elsewhere, so TearDown clears it whichever was
        // set.
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        // Deferral needs both this and the cache's own switch, which spritesOf() turns on;
        // OnlyABackendThatDecodesInTheBackgroundDefers takes this half away again.
        backend.setDecodesInBackground(true);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    void TearDown() override {
        // The cache is shared between tests. spritesOf() puts the switch back itself, but a test
        // that turns it on directly relies on this line.
        cache().setDeferredDecoding(false);
        scene = nullptr;
        StageTest::TearDown();
        stage::FileUtils::setAssetRoot("");
    }
    static TextureCache& cache() { return TextureCache::shared(); }
    // Sprites of the paths, made with deferred decoding on and put on screen.
    std::vector<stage::Sprite*> spritesOf(const std::vector<std::string>& paths) {
        cache().setDeferredDecoding(true);
        std::vector<stage::Sprite*> sprites;
        for (const std::string& path : paths) {
            stage::Sprite* s = stage::Sprite::create(path);
            EXPECT_NE(s, nullptr) << path;
            // A failed picture leaves the vector shorter than the paths, so callers assert its
            // size before they index it.
            if (!s) continue;
            // Spaced by the number already made: x is 10, 20, 30 and so on. Even 24 sprites end at
            // x = 240, well on screen, where the draw pass does not leave them out.
            s->setPosition(10.0f * static_cast<float>(sprites.size() + 1), 10);
            scene->addChild(s);
            sprites.push_back(s);
        }
        // Pictures already asked for stay pending after this. Turning the switch off only affects
        // later requests, so the frames in the tests run with it off.
        cache().setDeferredDecoding(false);
        return sprites;
    }
    std::size_t texturedCalls() const {
        std::size_t n = 0;
        // Handle 0 marks geometry without a texture, such as a plain colour fill, which is not
        // counted.
        for (const auto& call : backend.lastFrame().calls) n += call.texture != 0 ? 1 : 0;
        return n;
    }

    stage::Ref<stage::Scene> scene;
};

TEST_F(DeferredDecodingTest, PicturesAreSizedAtOnceAndDrawnWhenTheirPixelsArrive) {
    // Three different files give three textures, so the sprites cannot share a batch and each
    // shows up as its own call.
    const std::vector<stage::Sprite*> sprites = spritesOf({"rgba_3x2.png", "gray_2x2.png", "palette_2x1.png"});
    ASSERT_EQ(sprites.size(), 3u);
    const Size sizes[] = {{3, 2}, {2, 2}, {2, 1}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i]->getContentSize(), sizes[i]) << "from the header, before decoding";
        EXPECT_FALSE(sprites[i]->getTexture()->isLoaded());
    }
    // Compared as a vector, so the order of the requests counts as well as the names.
    EXPECT_EQ(cache().decodingPaths(), (std::vector<std::string>{"rgba_3x2.png", "gray_2x2.png", "palette_2x1.png"}));

    backend.step(kFrame);  // the first frame: nothing to show yet; the decodes start after it
    EXPECT_EQ(texturedCalls(), 0u);
    // Takes the pool's timing out of the test. The textures get their pixels in the following
    // step, not here, so both the wait and the step are needed.
    cache().waitForPendingLoads();
    backend.step(kFrame);  // the pixels are uploaded and drawn in the same frame
    for (stage::Sprite* s : sprites) EXPECT_TRUE(s->getTexture()->isLoaded());
    EXPECT_EQ(texturedCalls(), 3u);
    EXPECT_TRUE(cache().decodingPaths().empty());
    EXPECT_EQ(cache().pendingLoadCount(), 0u);
    const stage::Image* pixels = backend.textureImage(sprites[0]->getTexture()->getHandle());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), 3);
    EXPECT_EQ(pixels->height(), 2);
}

TEST_F(DeferredDecodingTest, AnAsynchronousLoadOfAPendingPictureCompletesWithItsPixels) {
    // The returned sprites are not needed: the scene holds them, and the picture is now pending
    // when the asynchronous load asks for it.
    spritesOf({"rgba_3x2.png"});
    std::vector<bool> loadedWhenCalled;
    // Each call adds one entry, true only for a texture that is there and loaded. The one vector
    // thus shows a missing call, a repeated call, a null texture and a call made too early.
    cache().addImageAsync("rgba_3x2.png", scene.get(),
                          [&](stage::Texture* t) { loadedWhenCalled.push_back(t && t->isLoaded()); });
    backend.step(kFrame);
    EXPECT_TRUE(loadedWhenCalled.empty()) << "completed before the pixels came";
    cache().waitForPendingLoads();
    backend.step(kFrame);
    EXPECT_EQ(loadedWhenCalled, std::vector<bool>{true});
}

TEST_F(DeferredDecodingTest, OnlyABackendThatDecodesInTheBackgroundDefers) {
    backend.setDecodesInBackground(false);
    const std::vector<stage::Sprite*> sprites = spritesOf({"gray_2x2.png"});
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_TRUE(sprites[0]->getTexture()->isLoaded()) << "decoded at once";
    EXPECT_TRUE(cache().decodingPaths().empty());
}

TEST_F(DeferredDecodingTest, AFileWithoutAReadableHeaderIsDecodedAtOnceAndFailsAsBefore) {
    // Set directly and not through spritesOf(), which would report the expected null sprites as
    // failures.
    cache().setDeferredDecoding(true);
    EXPECT_EQ(stage::Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(stage::Sprite::create("no-such-file.png"), nullptr);
    // A path that failed must not stay listed as decoding, or it would look pending with nothing
    // left to arrive.
    EXPECT_TRUE(cache().decodingPaths().empty());
}

TEST_F(DeferredDecodingTest, ManyPicturesAllArriveThroughThePool) {
    std::vector<std::string> paths;
    // The names must differ because the cache shares one texture per path; one name used 24 times
    // would give a single decode.
    for (int i = 0; i < 24; ++i) {
        const std::string copy = "copy" + std::to_string(i) + ".png";
        paths.push_back(copy);
    }
    // Copies of one fixture under other names, in a folder of the test's own.
    const fs::path dir = fs::temp_directory_path() / ("deferred-decoding-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    fs::create_directories(dir);
    for (const std::string& p : paths) {
        // Without overwrite_existing, copy_file throws if a folder left under the same process id
        // already holds the file.
        fs::copy_file(fs::path(__FILE__).parent_path() / "fixtures" / "rgba_3x2.png", dir / p,
                      fs::copy_options::overwrite_existing);
    }
    stage::FileUtils::setAssetRoot(dir.string());
    const std::vector<stage::Sprite*> sprites = spritesOf(paths);
    ASSERT_EQ(sprites.size(), paths.size());
    backend.step(kFrame);
    cache().waitForPendingLoads();
    backend.step(kFrame);
    for (stage::Sprite* s : sprites) EXPECT_TRUE(s->getTexture()->isLoaded());
    EXPECT_EQ(texturedCalls(), paths.size());
    fs::remove_all(dir);
}

}  // namespace
