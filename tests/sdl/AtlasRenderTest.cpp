// Pictures drawn from an atlas page by SDL's software renderer against the same pictures
// drawn from their own files: the same pixels at every scale, turned or mirrored. (This
// renderer samples the nearest texel; that the frame of copied edge pixels keeps a
// filtering renderer from bleeding neighbours in is checked on the generated pages.)

#include <vector>

#include "AtlasFiles.h"
#include "SdlFixture.h"
#include "stage/scene/Sprite.h"

namespace {

struct Look {
    const char* what;
    float scale;
    float rotation;
    bool flipX;
};

class AtlasRenderTest : public OffscreenTest {
protected:
    // The scene with `path` drawn as `look` says, from the atlas or from its own file.
    stage::Image draw(const std::string& path, const Look& look, bool atlas) {
        stage::TextureCache::shared().removeAllTextures();
        stage::TextureCache::shared().setAtlasIndex(atlas ? atlasfiles::kIndex : "");
        scene->removeAllChildren();
        stage::Sprite* sprite = stage::Sprite::create(path);
        EXPECT_NE(sprite, nullptr);
        if (!sprite) return stage::Image(0, 0);
        EXPECT_EQ(sprite->getTexture()->getAtlas() != nullptr, atlas);
        sprite->setPosition(300.5f, 200.25f);
        sprite->setScale(look.scale);
        sprite->setRotation(look.rotation);
        sprite->setFlippedX(look.flipX);
        scene->addChild(sprite);
        return frame();
    }
    void TearDown() override {
        stage::TextureCache::shared().setAtlasIndex("");
        OffscreenTest::TearDown();
    }
};

TEST_F(AtlasRenderTest, APictureFromItsAtlasLooksAsFromItsOwnFile) {
    sdltest::TempAssets assets;
    const std::vector<atlasfiles::Picture> pictures = {{"a.png", atlasfiles::gradient(5, 4, 3)},
                                                       {"b.png", atlasfiles::gradient(6, 6, 90)},
                                                       {"c.png", atlasfiles::gradient(4, 7, 150)}};
    ASSERT_TRUE(atlasfiles::write(assets.root(), pictures));
    const Look looks[] = {
        {"natural size", 1.0f, 0.0f, false},
        {"enlarged", 13.0f, 0.0f, false},
        {"shrunk", 0.7f, 0.0f, false},
        {"turned", 9.0f, 30.0f, false},
        {"mirrored", 7.5f, 0.0f, true},
    };
    for (const atlasfiles::Picture& p : pictures) {
        for (const Look& look : looks) {
            SCOPED_TRACE(p.path + ", " + look.what);
            const stage::Image own = draw(p.path, look, false);
            const stage::Image packed = draw(p.path, look, true);
            ASSERT_EQ(own.width(), packed.width());
            ASSERT_EQ(own.height(), packed.height());
            int differing = 0, drawn = 0;
            for (int y = 0; y < own.height(); ++y) {
                for (int x = 0; x < own.width(); ++x) {
                    drawn += own.at(x, y) != stage::Color4B(0, 0, 0, 255) ? 1 : 0;
                    differing += own.at(x, y) != packed.at(x, y) ? 1 : 0;
                }
            }
            EXPECT_GT(drawn, 0) << "the picture is on screen";
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
