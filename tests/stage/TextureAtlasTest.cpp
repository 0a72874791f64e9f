// Pictures drawn from an atlas: the texture cache gives a region of the atlas under the
// picture's own path, one decode serves every picture of the page, the draw pass maps
// texture coordinates into the page so the same texels are drawn as from the picture's own
// file, and a lost atlas falls back on the file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "AtlasFiles.h"
#include "StageFixture.h"
#include "TexelsDrawn.h"
#include "stage/base/FileUtils.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;
using stage::Color4B;
using stage::Rect;
using stage::TextureCache;

// Each test starts with three small pictures on disk, both as files of their own and packed in one
// atlas page, and with an empty running scene. The texture cache and the asset root are shared by
// the whole process, so TearDown has to reset both or later tests would look for files that are
// gone.
class TextureAtlasTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The process id keeps test programs running at the same time apart; the removal below
        // clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("texture-atlas-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The sizes differ and two are not square, so a swapped width and height or a mixed-up
        // region shows in the comparisons.
        pictures = {{"cards/a.png", atlasfiles::gradient(3, 2, 1)},
                    {"cards/b.png", atlasfiles::gradient(2, 3, 7)},
                    {"game/c.png", atlasfiles::gradient(4, 4, 13)}};
        // The files are in place and the asset root points at them before the cache is given the
        // index.
        ASSERT_TRUE(atlasfiles::write(root, pictures));
        stage::FileUtils::setAssetRoot(root.string());
        cache().setAtlasIndex(atlasfiles::kIndex);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    void TearDown() override {
        cache().setAtlasIndex("");
        // Lets go of the scene before the base fixture takes the stage down.
        scene = nullptr;
        StageTest::TearDown();
        stage::FileUtils::setAssetRoot("");
        fs::remove_all(root);
    }
    static TextureCache& cache() { return TextureCache::shared(); }

    std::vector<Color4B> texelsDrawn(int w, int h) const { return test_support::texelsDrawn(backend, w, h); }
    // Row by row from the top, with the far edges left out: Rect(1, 2, 3, 2) gives x 1 to 3 in
    // rows 2 and 3, six texels.
    static std::vector<Color4B> texelsOf(const stage::Image& image, const Rect& rect) {
        std::vector<Color4B> out;
        for (int y = static_cast<int>(rect.minY()); y < static_cast<int>(rect.maxY()); ++y)
            for (int x = static_cast<int>(rect.minX()); x < static_cast<int>(rect.maxX()); ++x) out.push_back(image.at(x, y));
        return out;
    }
    std::vector<Color4B> drawOnce(stage::Sprite* sprite, int w, int h) {
        // With the earlier sprites gone, the frame holds this one alone and the texels read back
        // can only be its own.
        scene->removeAllChildren();
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        backend.step(kFrame);
        return texelsDrawn(w, h);
    }

    fs::path root;
    std::vector<atlasfiles::Picture> pictures;
    stage::Ref<stage::Scene> scene;
};

TEST_F(TextureAtlasTest, EveryListedPictureIsARegionOfOnePageDecodedOnce) {
    EXPECT_EQ(cache().atlasEntryCount(), pictures.size());
    // The cache outlives a single test, so decodes are counted as a difference from here.
    const std::size_t before = cache().mainThreadDecodeCount();
    stage::TextureHandle handle = 0;
    for (const atlasfiles::Picture& p : pictures) {
        stage::Texture* texture = cache().addImage(p.path);
        ASSERT_NE(texture, nullptr) << p.path;
        ASSERT_NE(texture->getAtlas(), nullptr) << p.path;
        EXPECT_EQ(texture->getAtlas(), cache().getTexture(atlasfiles::kPage));
        // The size is the picture's own, not the page's, so code that lays out by texture size
        // need not know about the atlas.
        EXPECT_EQ(texture->getPixelsWide(), p.image.width()) << p.path;
        EXPECT_EQ(texture->getPixelsHigh(), p.image.height()) << p.path;
        // 0 marks that no handle has been seen yet; the first picture sets it and the others must
        // match.
        if (handle == 0) handle = texture->getHandle();
        EXPECT_EQ(texture->getHandle(), handle) << "one texture for the page";
    }
    EXPECT_EQ(cache().mainThreadDecodeCount(), before + 1);
}

TEST_F(TextureAtlasTest, ASpriteOfARegionDrawsTheTexelsOfThePicturesOwnFile) {
    struct Case {
        const char* path;
        Rect rect;  // in the picture's pixels; empty for the whole picture
    };
    // The partial rectangles start away from the picture's origin, so the offset inside the
    // picture and the picture's place in the page must both be added. Rect(1, 2, 3, 2) also
    // reaches the right and bottom edges of the 4 by 4 picture.
    const Case cases[] = {
        {"cards/a.png", Rect()},
        {"cards/b.png", Rect()},
        {"game/c.png", Rect()},
        {"game/c.png", Rect(1, 2, 3, 2)},
        {"cards/b.png", Rect(0, 1, 2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const bool whole = c.rect.size.width == 0;
        // Decoded straight from the file, past the cache, so the expected texels owe nothing to
        // the atlas.
        std::optional<stage::Image> own = stage::Image::load(stage::FileUtils::fullPath(c.path));
        ASSERT_TRUE(own);
        const Rect rect = whole ? Rect(0, 0, static_cast<float>(own->width()), static_cast<float>(own->height())) : c.rect;
        const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
        stage::Sprite* sprite = whole ? stage::Sprite::create(c.path) : stage::Sprite::create(c.path, c.rect);
        ASSERT_NE(sprite, nullptr);
        // Without this the test would also pass if the sprite had fallen back on its own file.
        ASSERT_NE(sprite->getTexture()->getAtlas(), nullptr);
        EXPECT_EQ(drawOnce(sprite, w, h), texelsOf(*own, rect));
    }
}

TEST_F(TextureAtlasTest, ANineSliceOfARegionStaysInsideThePicture) {
    // The 2 by 2 centre leaves a border of one pixel on each side of the 4 by 4 picture.
    stage::NineSlice* slice = stage::NineSlice::create("game/c.png", Rect(1, 1, 2, 2));
    ASSERT_NE(slice, nullptr);
    slice->setContentSize(stage::Size(40, 40));
    slice->setPosition(200, 200);
    scene->addChild(slice);
    backend.step(kFrame);
    const stage::Image* page = nullptr;
    // Starts with the least above the greatest, so the first vertex replaces both; texture
    // coordinates run from 0 to 1.
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const auto& call : backend.lastFrame().calls) {
        page = backend.textureImage(call.texture);
        for (const stage::Vertex& v : call.vertices) {
            u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
        }
    }
    ASSERT_NE(page, nullptr);
    const stage::TextureCache::AtlasEntry* entry = cache().atlasEntry("game/c.png");
    ASSERT_NE(entry, nullptr);
    // Scales the coordinates back to page pixels. On a page 16 wide, a region at x 5 with width 4
    // would span 5/16 to 9/16, which gives 5 and 9 again. Equality asks for more than staying
    // inside: the slice must reach the region's very edges.
    const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
    EXPECT_FLOAT_EQ(u0 * pw, static_cast<float>(entry->rect.x));
    EXPECT_FLOAT_EQ(u1 * pw, static_cast<float>(entry->rect.x + entry->rect.w));
    EXPECT_FLOAT_EQ(v0 * ph, static_cast<float>(entry->rect.y));
    EXPECT_FLOAT_EQ(v1 * ph, static_cast<float>(entry->rect.y + entry->rect.h));
}

TEST_F(TextureAtlasTest, PreloadingPicturesOfAPagePreloadsThePageOnce) {
    const std::size_t before = cache().mainThreadDecodeCount();
    cache().preload({"cards/a.png", "cards/b.png", "game/c.png"});
    // Three pictures on one page make a single pending load.
    EXPECT_EQ(cache().preloadingCount(), 1u);
    cache().waitForPendingLoads();
    backend.step(kFrame);
    for (const atlasfiles::Picture& p : pictures) ASSERT_NE(stage::Sprite::create(p.path), nullptr) << p.path;
    // Neither the preload nor the sprites made after it decoded anything on the main thread.
    EXPECT_EQ(cache().mainThreadDecodeCount(), before);
}

TEST_F(TextureAtlasTest, ALostPageFallsBackOnThePicturesOwnFile) {
    // The index was read in SetUp and still lists the picture; only the page it points to is gone.
    fs::remove(root / atlasfiles::kPage);
    stage::Texture* texture = cache().addImage("cards/a.png");
    ASSERT_NE(texture, nullptr);
    // No atlas means the texture came from the picture's own file, and the width of 3 shows it is
    // the right one.
    EXPECT_EQ(texture->getAtlas(), nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
}

TEST_F(TextureAtlasTest, WithoutAnIndexEachPictureIsItsOwnTexture) {
    // An empty name drops the entries loaded in SetUp, while the page stays on disk unused.
    cache().setAtlasIndex("");
    EXPECT_EQ(cache().atlasEntryCount(), 0u);
    stage::Texture* texture = cache().addImage("game/c.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getAtlas(), nullptr);
}

}  // namespace
