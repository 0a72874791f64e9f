// The generated atlases against the table's pictures: every small picture the table can
// show is on a page, with exactly its own file's pixels framed by a copy of its edge (so a
// filtering renderer samples at its border what it would at its own texture's edge), and
// a sprite of it draws the same texels from the atlas as from its file.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "GameAssetsFixture.h"
#include "TexelsDrawn.h"
#include "assets/AssetNames.h"
#include "scenes/ScenePictures.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"

namespace {

using stage::Color4B;

// Pictures up to this many pixels are the small ones a table frame draws many of.
constexpr long kSmallPicturePixels = 256 * 256;

class TableAtlasTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        cache().setAtlasIndex(assets::ATLAS.index);
    }
    void TearDown() override {
        cache().setAtlasIndex("");
        GameAssetsTest::TearDown();
    }
    static stage::TextureCache& cache() { return stage::TextureCache::shared(); }
    static std::optional<stage::Image> load(const std::string& path) {
        return stage::Image::load(stage::FileUtils::fullPath(path));
    }
    const stage::Image* page(const std::string& path) {
        auto it = pages.find(path);
        if (it == pages.end()) it = pages.emplace(path, load(path)).first;
        return it->second ? &*it->second : nullptr;
    }
    std::vector<Color4B> texelsDrawn(int w, int h) const { return test_support::texelsDrawn(backend, w, h); }
    std::vector<Color4B> drawn(const std::string& path, int w, int h) {
        cache().removeAllTextures();
        scene->removeAllChildren();
        stage::Sprite* sprite = stage::Sprite::create(path);
        EXPECT_NE(sprite, nullptr);
        if (!sprite) return {};
        sprite->setPosition(300, 300);
        scene->addChild(sprite);
        frame();
        return texelsDrawn(w, h);
    }

    std::map<std::string, std::optional<stage::Image>> pages;
};

TEST_F(TableAtlasTest, EverySmallTablePictureIsOnAPageWithItsOwnPixelsAndEdge) {
    int packed = 0;
    for (const std::string& path : scene_pictures::table()) {
        SCOPED_TRACE(path);
        const std::optional<stage::Image> own = load(path);
        ASSERT_TRUE(own);
        const stage::TextureCache::AtlasEntry* entry = cache().atlasEntry(path);
        if (static_cast<long>(own->width()) * own->height() > kSmallPicturePixels) {
            EXPECT_EQ(entry, nullptr) << "a big picture stays on its own";
            continue;
        }
        ASSERT_NE(entry, nullptr) << "a small table picture is packed";
        ++packed;
        const stage::Image* atlas = page(entry->atlas);
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(entry->rect.w, own->width());
        ASSERT_EQ(entry->rect.h, own->height());
        int wrong = 0;
        // The picture and the one-pixel frame around it, which repeats its nearest edge pixel.
        for (int y = -1; y <= own->height(); ++y) {
            for (int x = -1; x <= own->width(); ++x) {
                const Color4B want = own->at(std::clamp(x, 0, own->width() - 1), std::clamp(y, 0, own->height() - 1));
                wrong += atlas->at(entry->rect.x + x, entry->rect.y + y) != want ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_GT(packed, 0);
}

TEST_F(TableAtlasTest, ASpriteDrawsTheSameTexelsFromTheAtlasAsFromItsFile) {
    const char* const paths[] = {"cards/2/37.png", "back/4.png", "avatars/11-dark.png", assets::TABLE.fold,
                                 assets::SEAT.dealer, assets::SLIDER.track, assets::DIALOG.button};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const std::optional<stage::Image> own = load(path);
        ASSERT_TRUE(own);
        const std::vector<Color4B> fromAtlas = drawn(path, own->width(), own->height());
        ASSERT_NE(cache().getTexture(path)->getAtlas(), nullptr);
        cache().setAtlasIndex("");
        const std::vector<Color4B> fromFile = drawn(path, own->width(), own->height());
        ASSERT_EQ(cache().getTexture(path)->getAtlas(), nullptr);
        cache().setAtlasIndex(assets::ATLAS.index);
        EXPECT_EQ(fromAtlas, fromFile);
        EXPECT_EQ(fromFile.size(), static_cast<std::size_t>(own->width() * own->height()));
    }
}

}  // namespace
